// The main window: caption, place, size, scrolled client area, then start-up.
#include "app/TfrmMain.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/outersize.h"
#include "platform/resources.h"

#include <QIcon>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize{857, 593};      // right of the photograph, bottom of the screen
constexpr QSize kOuterSize{870, 640};
constexpr QPoint kPlace{248, 165};

} // namespace

// Outside any namespace: the resource initialiser is a global function.
static void initAssets() { Q_INIT_RESOURCE(assets); }

TfrmMain::TfrmMain(DeviceContext &context, QWidget *parent)
    : platform::Form(parent, &context), context(context)
{
    const platform::Context::Scope scope(context);
    initAssets();
    setObjectName("frmMain");
    setWindowTitle("Harlon Pell - v1.00");
    setWindowIcon(QIcon(QPixmap::fromImage(platform::resourceImage(":/assets/harlonpell.png", "PNG"))));
    setFont(platform::defaultFont());

    // The contents keep their places whatever the window's size; a smaller
    // window scrolls them.
    scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(false);
    client = new QWidget;
    client->setObjectName("client");
    client->setFixedSize(kClientSize);
    client->setAutoFillBackground(true);
    scroller->setWidget(client);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);

    using platform::JpegImage, platform::resourceBytes;
    remotePicture = std::make_unique<JpegImage>(resourceBytes(":/assets/remote.jpg"), "remote.jpg");
    satellitePicture = std::make_unique<JpegImage>(resourceBytes(":/assets/satellite.jpg"), "satellite.jpg");

    createInstruments();
    createClockPage();
    createAlarmPage();
    createWeatherPage();
    wireEvents();

    move(kPlace);
    platform::keepOuterSize(this, kOuterSize);

    // An error in start-up is reported and the window opens all the same.
    platform::guarded([this] { FormCreate(); });
    setTabOrderAndFocus();
}

TfrmMain::~TfrmMain() = default;
