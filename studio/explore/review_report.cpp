// HTML with a little script for the slider, the blink view and the group filter; no server needed.
#include "studio/explore/review_report.h"

#include "platform/fonts.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>

namespace studio {

namespace {

// Turns a review into a folder that a browser can open: review.html, pictures under screens/ and
// copies of the scenarios. writeReview drives it. It makes the folders and copies the scenarios,
// then builds the page from top to bottom in one string, saving the three pictures of a changed
// screen just before it appends that screen's card. The page itself is written last, so a failure
// on the way returns a message and leaves no new page pointing at absent pictures. verdict and
// differencePicture write nothing and can be called alone.
QString escaped(const QString &text) { return text.toHtmlEscaped(); }

// The slider's two images are positioned absolutely and so give their box no height; that is why
// it has a fixed size, the one the img tags also use. The starting clip of 50% matches the range
// input's starting value of 50.
const char *const kStyle =
    "body{font-family:sans-serif;background:#fafafa;margin:16px}h2{margin-top:28px}"
    ".error{color:#b00000}.ok{color:#006000}"
    ".group{border:1px solid #ccc;border-radius:6px;background:#fff;padding:8px;margin:8px 0}"
    ".screen{display:inline-block;vertical-align:top;margin:8px;padding:8px;border:1px solid #ddd;background:#fff}"
    ".pair img{margin-right:8px}.slider{position:relative;width:481px;height:329px}"
    ".slider img{position:absolute;left:0;top:0}.slider .old{clip-path:inset(0 50% 0 0)}"
    "code{background:#eee;padding:1px 4px}table{border-collapse:collapse}td,th{padding:2px 8px;border:1px solid #ddd}";

// slide clips the accepted picture from the right: at value 30 the inset is 70%, so its left 30%
// covers the new one. blink keeps its timer's id in the image's data-timer, which also tells a
// second click to stop. showGroup takes a group's index, or any negative number to show them all.
const char *const kScript = R"(
function slide(input) {
  const old = input.closest('.screen').querySelector('.slider .old');
  old.style.clipPath = 'inset(0 ' + (100 - input.value) + '% 0 0)';
}
function blink(button) {
  const img = button.closest('.screen').querySelector('.blink img');
  if (img.dataset.timer) { clearInterval(+img.dataset.timer); delete img.dataset.timer; button.textContent = 'Blink'; return; }
  img.dataset.timer = setInterval(function () {
    const showingNew = img.getAttribute('src') === img.dataset.new;
    img.setAttribute('src', showingNew ? img.dataset.old : img.dataset.new);
    img.alt = showingNew ? 'accepted' : 'new';
  }, 500);
  button.textContent = 'Stop blinking';
}
function showGroup(index) {
  document.querySelectorAll('.group').forEach(function (g) {
    g.hidden = index >= 0 && +g.dataset.index !== index;
  });
}
)";

// QSaveFile writes beside the target and replaces it only in commit, so a failed or short write
// leaves an earlier page as it was.
bool save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The picture paths are relative to review.html and must match the names writeReview saves under.
// The slider's accepted image comes after the new one so that it lies on top, where the clip can
// uncover the new one.
QString screenCard(const ScreenChange &c, const QString &accept)
{
    const QString old = "screens/" + c.screen + "-accepted.png", now = "screens/" + c.screen + "-new.png";
    QString regions;
    // Chained arg calls search text already filled in, so the numbers go in first and the element
    // names last; a name containing %5 would otherwise be taken for a marker.
    for (const ChangedRegion &r : c.regions)
        regions += QString("<li>%1,%2 %3x%4: %5</li>")
                       .arg(r.rect.x())
                       .arg(r.rect.y())
                       .arg(r.rect.width())
                       .arg(r.rect.height())
                       .arg(escaped(r.elements.isEmpty() ? QString("no element") : r.elements.join(", ")));
    return QString("<div class=\"screen\" id=\"%1\"><h3>%1</h3>\n"
                   "<div class=\"pair\"><img src=\"%2\" alt=\"accepted\" width=\"481\" height=\"329\">"
                   "<img src=\"%3\" alt=\"new\" width=\"481\" height=\"329\"><br>accepted, new</div>\n"
                   "<p>Slider: <input type=\"range\" class=\"slide\" min=\"0\" max=\"100\" value=\"50\" "
                   "oninput=\"slide(this)\"> accepted on the left, new on the right</p>\n"
                   "<div class=\"slider\"><img class=\"new\" src=\"%3\" alt=\"new\"><img class=\"old\" src=\"%2\" "
                   "alt=\"accepted\"></div>\n"
                   "<p><button class=\"blink-toggle\" onclick=\"blink(this)\">Blink</button></p>\n"
                   "<div class=\"blink\"><img src=\"%3\" data-old=\"%2\" data-new=\"%3\" alt=\"new\"></div>\n"
                   "<p>Difference, changed regions boxed:</p><img class=\"difference\" src=\"screens/%1-difference.png\" "
                   "alt=\"difference\">\n<ul class=\"regions\">%4</ul>\n"
                   "<p>Reproduce: <code>harlonpell-studio run %1.yaml</code> (beside this page, with the new "
                   "storyboard's --design)<br>Accept: <code>%5 %1</code></p></div>\n")
        .arg(c.screen, old, now, regions, escaped(accept));
}

// Only the items are escaped; title and why go in as HTML, so callers must pass text that is ready
// for the page. No items means no heading either.
QString list(const QString &title, const QStringList &items, const QString &why)
{
    if (items.isEmpty())
        return {};
    QString html = QString("<h2 class=\"error\">%1</h2><p>%2</p><ul>").arg(title, why);
    for (const QString &item : items)
        html += "<li>" + escaped(item) + "</li>";
    return html + "</ul>\n";
}

} // namespace

// Kinds with a count of zero are left out, and costs are split by their failure flag. One changed
// screen in one group with two failed tasks gives "1 screen changed in 1 group, 2 tasks made
// impossible". The review's error is not counted here, so callers look at that first.
QString verdict(const Review &r)
{
    const struct {
        qsizetype count;
        const char *noun, *what;
    } parts[] = {
        {qsizetype(r.changed.size()), "screen", " changed"},
        {r.missing.size(), "screen", " without an accepted picture"},
        {r.removed.size(), "screen", " no longer reached"},
        {qsizetype(r.transitions.size()), "transition", " changed"},
        {qsizetype(std::count_if(r.costs.begin(), r.costs.end(), [](const CostChange &c) { return c.failure; })),
         "task", " made impossible"},
        {qsizetype(std::count_if(r.costs.begin(), r.costs.end(), [](const CostChange &c) { return !c.failure; })),
         "task", " with a new cost"},
    };
    QStringList said;
    for (const auto &part : parts)
        if (part.count)
            said << counted(part.count, part.noun) + part.what;
    // said[0] is the changed screens' part because that entry stands first in parts and is present
    // whenever r.changed is not empty. An entry put before it would receive the group count
    // instead.
    if (!r.changed.empty())
        said[0] += " in " + counted(qsizetype(r.groups.size()), "group");
    return said.join(", ");
}

QImage differencePicture(const ScreenChange &c)
{
    QImage marked(c.after.size(), QImage::Format_RGB32);
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x) {
            // A pixel outside the accepted picture counts as changed, so where the new screen is
            // larger, or there is no accepted picture, the area turns red.
            const bool same = c.before.valid(x, y) && c.before.pixel(x, y) == c.after.pixel(x, y);
            // Squeezes brightness from 0..255 into 160..255 so that red stands out: black becomes
            // 160, 128 becomes 160 + 47 = 207, white stays 255.
            const int grey = 160 + qGray(c.after.pixel(x, y)) * 95 / 255;
            marked.setPixel(x, y, same ? qRgb(grey, grey, grey) : qRgb(255, 0, 0));
        }
    QPainter p(&marked);
    p.setFont(platform::arialFont(12, true));
    for (const ChangedRegion &r : c.regions) {
        p.setPen(QPen(QColor(0, 0, 200), 2));
        // The frame is grown outwards so that the 2 px pen does not cover the region's own pixels.
        p.drawRect(r.rect.adjusted(-2, -2, 1, 1));
        const QString names = r.elements.join(", ");
        const QRect label = p.fontMetrics().boundingRect(names).adjusted(-2, -1, 2, 1);
        QPoint at = r.rect.topLeft() - QPoint(0, label.height() + 3);
        // The label sits above its region unless it would leave the picture: for a region at y 10
        // and a label 16 high, 10 - 19 is negative, so it moves below.
        if (at.y() < 0)
            at.setY(r.rect.bottom() + 3);
        p.fillRect(QRect(at, label.size()), QColor(0, 0, 200));
        p.setPen(Qt::white);
        p.drawText(QRect(at, label.size()), Qt::AlignCenter, names);
    }
    return marked;
}

// Stops at the first failure and keeps what was already written, including the review.html of an
// earlier run.
QString writeReview(const Review &r, const QString &outDir, const QString &accept)
{
    if (!QDir().mkpath(outDir + "/screens"))
        return "cannot make the folder " + outDir + "/screens";
    QStringList reproduced;
    for (const ScreenChange &c : r.changed)
        reproduced << c.screen;
    for (const QString &screen : reproduced + r.missing) {
        const QString from = r.newDir + "/scenarios/" + screen + ".yaml", to = outDir + "/" + screen + ".yaml";
        // QFile::copy does not overwrite, so the old copy goes first. This also clears a stale
        // scenario when the new storyboard has none for the screen, which is not an error.
        QFile::remove(to);
        if (QFile::exists(from) && !QFile::copy(from, to))
            return "cannot copy " + from + " into " + outDir;
    }
    QString html = QString("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Harlon Pell review</title>"
                           "<style>%1</style><script>%2</script></head><body>\n<h1>Review</h1>\n")
                       .arg(kStyle, kScript);
    // The error is tested before the verdict: a review with an error is not clean, yet verdict may
    // have nothing to say about it.
    if (!r.error.isEmpty())
        html += "<p class=\"error\">" + escaped(r.error) + "</p>\n";
    else if (r.clean())
        html += "<p class=\"ok\" id=\"verdict\">Everything is accepted: no screen or transition differs.</p>\n";
    else
        html += "<p class=\"error\" id=\"verdict\">Not accepted: " + escaped(verdict(r)) + ".</p>\n";
    html += list("Screens without an accepted picture", r.missing,
                 "The new storyboard reaches them; nothing has been accepted for them. This never passes.");
    html += list("Screens no longer reached", r.removed, "The accepted storyboard has them; the new one does not.");
    if (!r.transitions.empty()) {
        html += "<h2>Where the keys lead now</h2><table id=\"transitions\"><tr><th>From</th><th>Input</th>"
                "<th>Accepted</th><th>New</th></tr>\n";
        for (const TransitionChange &t : r.transitions)
            html += QString("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\n")
                        .arg(t.from, t.input, t.before.isEmpty() ? "(none)" : t.before.join(" or "),
                             t.after.isEmpty() ? "(none)" : t.after.join(" or "));
        html += "</table>\n";
    }
    if (!r.costs.empty()) {
        html += "<h2>What the tasks cost now</h2><p>Key presses: best / mean / worst, and the value costing "
                "most. A task made impossible never passes. The new table is accepted with the whole storyboard: "
                "<code>" + escaped(accept) + "</code></p><table id=\"costs\"><tr><th>Task</th>"
                "<th>Accepted</th><th>New</th></tr>\n";
        for (const CostChange &c : r.costs)
            html += QString("<tr%1><td>%2</td><td>%3</td><td>%4</td></tr>\n")
                        .arg(c.failure ? " class=\"error\"" : "", escaped(c.task), escaped(c.before), escaped(c.after));
        html += "</table>\n";
    }
    if (!r.groups.empty()) {
        html += "<h2>Changed screens, by cause</h2><p><button onclick=\"showGroup(-1)\">All groups</button></p>"
                "<ol id=\"groups\">\n";
        // The index i ties the list to the blocks below: it is the link's anchor, the argument of
        // showGroup and the block's data-index. It is filled in before the cause, whose text could
        // contain a marker.
        for (std::size_t i = 0; i < r.groups.size(); ++i)
            html += QString("<li><a href=\"#group-%1\" onclick=\"showGroup(%1)\">%2</a>: %3</li>\n")
                        .arg(i)
                        .arg(escaped(r.groups[i].cause), counted(r.groups[i].screens.size(), "screen"));
        html += "</ol>\n";
    }
    for (std::size_t i = 0; i < r.groups.size(); ++i) {
        const ChangeGroup &g = r.groups[i];
        html += QString("<div class=\"group\" id=\"group-%1\" data-index=\"%1\"><h2>%2</h2>"
                        "<p>%3. Accept the group: <code>%4 %5</code></p>\n")
                    .arg(i)
                    .arg(escaped(g.cause), counted(g.screens.size(), "screen"), escaped(accept), g.screens.join(' '));
        // Cards keep the order of r.changed within each group. Cards and pictures are made only
        // here, so a changed screen needs to be named in some group to appear.
        for (const ScreenChange &c : r.changed) {
            if (!g.screens.contains(c.screen))
                continue;
            if (!c.before.save(outDir + "/screens/" + c.screen + "-accepted.png") ||
                !c.after.save(outDir + "/screens/" + c.screen + "-new.png") ||
                !differencePicture(c).save(outDir + "/screens/" + c.screen + "-difference.png"))
                return "cannot write the pictures of " + c.screen + " into " + outDir + "/screens";
            html += screenCard(c, accept);
        }
        html += "</div>\n";
    }
    html += "</body></html>\n";
    return save(outDir + "/review.html", html.toUtf8()) ? QString() : "cannot write " + outDir + "/review.html";
}

} // namespace studio
