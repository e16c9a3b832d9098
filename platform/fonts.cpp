// The embedded Liberation Sans faces, registered once and handed out by pixel size.
#include "platform/fonts.h"
#include "platform/resources.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

// The resource lives in a static library, so it has to be pulled in by name.
static void initFontResources() { Q_INIT_RESOURCE(fonts); }

namespace platform {

namespace {

// Qt finds fonts through fontconfig. Given a configuration of its own before
// Qt first asks, fontconfig holds the embedded faces alone: the machine's
// configuration (dozens of rule files) and the caches of every installed font
// are never read, which is most of what text costs at start-up, and no
// installed face of the same family can stand in for an embedded one.
void useOwnFontConfiguration()
{
    FcConfig *config = FcConfigCreate();
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);   // fontconfig keeps its own reference to the current one
}

QString embeddedFamily()
{
    static const QString family = [] {
        useOwnFontConfiguration();
        initFontResources();
        // The faces are handed over where they lie in the program, not copied.
        const int regular =
            QFontDatabase::addApplicationFontFromData(resourceBytes(":/fonts/LiberationSans-Regular.ttf"));
        QFontDatabase::addApplicationFontFromData(resourceBytes(":/fonts/LiberationSans-Bold.ttf"));
        return QFontDatabase::applicationFontFamilies(regular).value(0, QStringLiteral("Liberation Sans"));
    }();
    return family;
}

} // namespace

QFont arialFont(int pixels, bool bold)
{
    QFont font(embeddedFamily());
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Hinted advances are whole pixels, as the design measured its texts; set
    // here, they do not depend on the machine's font settings.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont defaultFont() { return arialFont(11, false); }

} // namespace platform
