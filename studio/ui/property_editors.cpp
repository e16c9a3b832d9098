// Spin boxes, fields, check boxes, lists and a chooser of the program's named colours.
#include "studio/ui/property_editors.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QWheelEvent>
#include <QToolButton>

namespace studio {

namespace {

using Changed = std::function<void(const QVariant &)>;

// An invalid colour, which stands for "none", becomes an empty frame with a diagonal line. The
// frame's size is 15 because a one pixel pen covers pixels 0 to 15 of the 16.
QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour.isValid() ? colour : Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 15);
    if (!colour.isValid())
        painter.drawLine(0, 15, 15, 0);
    return QIcon(pixmap);
}

// A wheel turned to scroll the form past a number would change the design: a
// number takes the wheel only once the designer has clicked or tabbed into it.
class FocusedSpinBox : public QSpinBox {
protected:
    void wheelEvent(QWheelEvent *event) override
    {
        // An accepted event would stop here; an ignored one goes up to the parent widgets, where
        // the scroll area takes it.
        if (hasFocus())
            QSpinBox::wheelEvent(event);
        else
            event->ignore();                 // the form scrolls instead
    }
};

QSpinBox *spinBox(int minimum, int maximum)
{
    auto *box = new FocusedSpinBox;
    // A spin box takes the focus from the wheel by default, and would then pass the hasFocus()
    // test above. StrongFocus leaves clicking and tabbing.
    box->setFocusPolicy(Qt::StrongFocus);
    box->setRange(minimum, maximum);
    // Typing 120 reports once, at Enter or when the box loses the focus, instead of 1, 12 and 120.
    box->setKeyboardTracking(false);
    return box;
}

// Two numbers side by side: a place or a size.
PropertyEditor pairEditor(const ElementProperty &p, Changed changed)
{
    auto *w = new QWidget;
    auto *layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    QSpinBox *a = spinBox(p.minimum, p.maximum), *b = spinBox(p.minimum, p.maximum);
    // The boxes are named after the key with _1 and _2; the widget around them gets the plain key
    // in makePropertyEditor.
    a->setObjectName(QString(p.key) + "_1");
    b->setObjectName(QString(p.key) + "_2");
    layout->addWidget(a);
    layout->addWidget(b);
    const bool point = p.type == PropertyType::Point;
    // Either box reports the whole pair, so the receiver never has to join a new half to an old
    // one. The boxes are children of `w` and live as long as the connections made on it.
    const auto report = [=] {
        changed(point ? QVariant(QPoint(a->value(), b->value())) : QVariant(QSize(a->value(), b->value())));
    };
    QObject::connect(a, &QSpinBox::valueChanged, w, report);
    QObject::connect(b, &QSpinBox::valueChanged, w, report);
    return {w, [=](const QVariant &v) {
                // Both boxes are silenced before either is set. Otherwise going from (10, 20) to
                // (30, 40) would first report (30, 20), a pair that nobody entered.
                const QSignalBlocker ba(a), bb(b);
                a->setValue(point ? v.toPoint().x() : v.toSize().width());
                b->setValue(point ? v.toPoint().y() : v.toSize().height());
            }};
}

PropertyEditor colourEditor(const ElementLook &e, const ElementProperty &p, Changed changed)
{
    auto *button = new QToolButton;
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *menu = new QMenu(button);
    // Choosing reports the colour but leaves the button as it is: its icon and text change when
    // `show` is called with the new value.
    const auto choose = [=](const platform::Colour &c) { changed(QVariant::fromValue(c)); };
    if (acceptsNone(e, p))
        QObject::connect(menu->addAction(swatch(QColor()), "none (the parent's)"), &QAction::triggered, button,
                         [=] { choose(platform::Colour()); });
    // The inner lambda captures by copy, so each action holds its own NamedColour and does not
    // depend on the loop.
    for (const platform::NamedColour &named : platform::namedColours())
        QObject::connect(menu->addAction(swatch(named.colour.rgb()), named.name), &QAction::triggered, button,
                         [=] { choose(named.colour); });
    menu->addSeparator();
    QObject::connect(menu->addAction("Other…"), &QAction::triggered, button, [=] {
        // The dialog opens at the colour last shown, which `show` keeps in the button's "rgb"
        // property. A cancelled dialog gives an invalid colour; it is dropped here, or cancelling
        // would set the element to "none".
        const QColor c = QColorDialog::getColor(button->property("rgb").value<QColor>(), button);
        if (c.isValid())
            choose(platform::Colour(c));
    });
    button->setMenu(menu);
    return {button, [=](const QVariant &v) {
                const auto c = v.value<platform::Colour>();
                button->setProperty("rgb", c.rgb());
                button->setIcon(swatch(c.isValid() ? c.rgb() : QColor()));
                button->setText(c.isValid() ? platform::colourName(c) : QString("none"));
            }};
}

PropertyEditor choiceEditor(const QStringList &names, bool asBool, Changed changed)
{
    auto *box = new QComboBox;
    box->addItems(names);
    // `activated` comes from the designer's choice and not from setCurrentIndex. The value is the
    // position in the list, so the order of the names matters: with `asBool`, the second name is
    // true and the first false.
    QObject::connect(box, &QComboBox::activated, box,
                     [=](int i) { changed(asBool ? QVariant(i == 1) : QVariant(i)); });
    return {box, [=](const QVariant &v) {
                const QSignalBlocker b(box);
                box->setCurrentIndex(asBool ? int(v.toBool()) : v.toInt());
            }};
}

PropertyEditor itemsEditor(Changed changed)
{
    auto *field = new QLineEdit;
    field->setToolTip("The items, separated by |");
    // Empty parts are kept: "a|b" gives two items, "a|" gives "a" and an empty one, and an empty
    // field gives one empty item.
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [=](const QString &text) { changed(text.split('|')); });
    return {field, [=](const QVariant &v) {
                // Writing the text back while the designer types would move the cursor to the end.
                // A field with the focus therefore keeps its own text, even when the design
                // changes from elsewhere, until a later `show` finds it without the focus.
                if (!field->hasFocus())
                    field->setText(v.toStringList().join('|'));
            }};
}

} // namespace

PropertyEditor makePropertyEditor(const ElementLook &element, const ElementProperty &property, Changed changed)
{
    PropertyEditor editor;
    // Each property type needs a case here: without one the widget stays null, and it is used
    // right after the switch.
    switch (property.type) {
    case PropertyType::Point:
    case PropertyType::Size:
        editor = pairEditor(property, changed);
        break;
    case PropertyType::Text: {
        auto *field = new QLineEdit;
        QObject::connect(field, &QLineEdit::textEdited, field, [=](const QString &t) { changed(t); });
        editor = {field, [=](const QVariant &v) {
                      // Setting the text moves the cursor to the end. When the value just typed
                      // comes back from the design it is equal, so the cursor stays in place.
                      if (field->text() != v.toString())
                          field->setText(v.toString());
                  }};
        break;
    }
    case PropertyType::TextList:
        editor = itemsEditor(changed);
        break;
    case PropertyType::Number: {
        QSpinBox *box = spinBox(property.minimum, property.maximum);
        QObject::connect(box, &QSpinBox::valueChanged, box, [=](int n) { changed(n); });
        editor = {box, [=](const QVariant &v) {
                      // valueChanged also follows setValue, so without the blocker showing a value
                      // would report it as an edit.
                      const QSignalBlocker b(box);
                      box->setValue(v.toInt());
                  }};
        break;
    }
    case PropertyType::Switch: {
        auto *box = new QCheckBox;
        // `toggled` fires for setChecked as well as for a click, hence the blocker in `show`.
        QObject::connect(box, &QCheckBox::toggled, box, [=](bool on) { changed(on); });
        editor = {box, [=](const QVariant &v) {
                      const QSignalBlocker b(box);
                      box->setChecked(v.toBool());
                  }};
        break;
    }
    case PropertyType::Colour:
        editor = colourEditor(element, property, changed);
        break;
    case PropertyType::Align:
        editor = choiceEditor(alignNames(), false, changed);
        break;
    case PropertyType::ShapeKind:
        editor = choiceEditor({"ellipse", "circle"}, true, changed);
        break;
    }
    if (editor.widget->objectName().isEmpty())
        editor.widget->setObjectName(property.key);
    return editor;
}

} // namespace studio
