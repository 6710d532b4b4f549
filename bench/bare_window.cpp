// The start-up benchmark's baseline: a bare Qt Widgets window that shows one
// 600×400 image and, started as the benchmark starts it, ends once shown.
#include "qt/first_frame_end.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QLabel label;
    label.setPixmap(QPixmap::fromImage(image));
    ml::endAfterFirstFrameIfAsked(label);
    label.show();
    return QApplication::exec();
}
