#pragma once

#include <QString>

struct PrintServerPrinter;

// The page a print-server printer prints to show that it works: a framed
// "TEST OK" laid out for the stock it reports, with the printer's name and
// the size on stock at least an inch on its shorter side. A printer that
// reports no size gets a US Letter page.
struct PrinterTestPage {
    static constexpr double kLetterWidthPoints = 612;
    static constexpr double kLetterHeightPoints = 792;

    double widthPoints = kLetterWidthPoints;
    double heightPoints = kLetterHeightPoints;
    QString html;

    static PrinterTestPage of(const PrintServerPrinter& printer);
    // "2.2\" × 1.2\"": each side in inches to two significant digits.
    static QString sizeText(double widthPoints, double heightPoints);
};
