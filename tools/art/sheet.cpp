// Lays SVG pictures out on one labelled contact sheet, drawn by the renderer that the game uses.

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace {

constexpr int kGap = 8;
constexpr int kLabelHeight = 14;
constexpr int kLabelSize = 11;
constexpr int kDefaultWidth = 1500;

QColor Background(const QString& name) {
    if (name == "slate")
        return {0x1E, 0x22, 0x35};
    if (name == "parchment")
        return {0xF6, 0xE7, 0xC8};
    return QColor::fromString(name);
}

bool DrawCell(QPainter& painter, const QString& file, const QRectF& cell) {
    QSvgRenderer picture(file);
    // The view box is scaled to fit with its proportions kept: 200 by 100 in a cell of 128 becomes
    // 128 by 64, centred.
    QRectF target({}, picture.viewBoxF().size().scaled(cell.size(), Qt::KeepAspectRatio));
    target.moveCenter(cell.center());
    painter.save();
    // Shapes may reach beyond the view box and would paint over the neighbours. The restore lifts
    // the clip again, or the label below the cell would be cut off.
    painter.setClipRect(target);
    picture.render(&painter, target);
    painter.restore();
    painter.drawText(QRectF(cell.bottomLeft(), QSizeF(cell.width(), kLabelHeight)), Qt::AlignCenter,
                     QFileInfo(file).completeBaseName());
    return picture.isValid();
}

} // namespace

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOptions({{"cell", "Side of one picture.", "pixels", "128"},
                        {"columns", "Pictures in a row.", "count"},
                        {"background", "slate, parchment or a colour.", "colour", "slate"}});
    options.addPositionalArgument("files", "The sheet to write, then the pictures.", "OUT.png FILES...");
    options.process(application);
    QStringList files = options.positionalArguments();
    // showHelp ends the program, so from here on there is at least one picture, which the clamp
    // and the division by columns rely on.
    if (files.size() < 2)
        options.showHelp(1);

    const QString output = files.takeFirst();
    const int count = static_cast<int>(files.size());
    // Text that is not a number reads as 0 and becomes 1.
    const int cell = std::max(1, options.value("cell").toInt());
    const QSize pitch(cell + kGap, cell + kLabelHeight + kGap);
    // A cell of 128 has a pitch of 136, so 1500 / 136 gives 11 columns. A pitch wider than the
    // default width gives 0, which the clamp raises to 1.
    const int wanted = options.isSet("columns") ? options.value("columns").toInt() : kDefaultWidth / pitch.width();
    const int columns = std::clamp(wanted, 1, count);
    // Rounds up: 12 pictures in 11 columns take 22 / 11 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    const QColor background = Background(options.value("background"));

    // Each pitch holds the gap after its cell; the extra one is the margin at the left and top.
    QImage sheet(columns * pitch.width() + kGap, rows * pitch.height() + kGap, QImage::Format_RGB32);
    sheet.fill(background);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(kLabelSize);
    painter.setFont(font);
    painter.setPen(background.lightnessF() > 0.5F ? Qt::black : Qt::white);
    bool allValid = true;
    for (int i = 0; i < count; ++i) {
        const QPoint corner(kGap + i % columns * pitch.width(), kGap + i / columns * pitch.height());
        // No short circuit here: the pictures after an invalid one are still drawn.
        allValid &= DrawCell(painter, files[i], QRectF(corner, QSizeF(cell, cell)));
    }
    painter.end();
    // The sheet is written even when a picture was invalid, but the exit code is then 1.
    return sheet.save(output) && allValid ? 0 : 1;
}
