#pragma once

#include <QFont>
#include <QList>
#include <QString>

// Fonts named as the layouts name them. The Windows faces map to metric
// compatible ones: Arial to Liberation Sans, Times New Roman to Liberation
// Serif, the raster System font to a bold-looking sans, Wingdings (used only
// for the two arrows) to DejaVu Sans, which has U+21E6 and U+21E8.
enum FontStyle { fsRegular = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };

// height < 0: character height in pixels without internal leading (the usual
// case); height > 0: cell height including the leading.
QFont VclFont(const QString &family, int height, int style = fsRegular);

// The family that stands in for a Windows face name.
QString MapFontFamily(const QString &family);

// The layouts' height of a font (negative pixel size).
int VclFontHeight(const QFont &font);

// Has Qt find each font and measure the letters of both alphabets, digits and
// signs in it, so that the first window to use the fonts finds them ready.
void WarmFonts(const QList<QFont> &fonts);
