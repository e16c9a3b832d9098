// The reference for start-up and memory: an empty Qt Widgets window of the program's outer size and place.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Empty window");
    window.move(248, 165);
    window.resize(870, 640);
    window.show();
    return application.exec();
}
