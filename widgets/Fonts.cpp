#include "Fonts.h"

#include <QFontMetrics>

QString MapFontFamily(const QString &family)
{
    const QString f = family.trimmed();
    if (f.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
        f.compare(QLatin1String("Arial Cyr"), Qt::CaseInsensitive) == 0 ||
        f.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (f.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (f.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Sans");
    return f;
}

QFont VclFont(const QString &family, int height, int style)
{
    QFont font(MapFontFamily(family));
    font.setStyleHint(family.contains(QLatin1String("Times"), Qt::CaseInsensitive)
                          ? QFont::Serif
                          : QFont::SansSerif);
    int pixels = height < 0 ? -height : height;
    if (height > 0) {
        // A positive height includes the internal leading; take it off.
        font.setPixelSize(pixels);
        const QFontMetrics fm(font);
        pixels = qMax(1, pixels - (fm.height() - fm.ascent() - fm.descent()) - fm.leading());
    }
    font.setPixelSize(qMax(1, pixels));
    // The raster System font is a heavy face; keep its look with a bold sans.
    font.setBold((style & fsBold) != 0 ||
                 family.trimmed().compare(QLatin1String("System"), Qt::CaseInsensitive) == 0);
    font.setItalic((style & fsItalic) != 0);
    font.setUnderline((style & fsUnderline) != 0);
    return font;
}

int VclFontHeight(const QFont &font)
{
    return -font.pixelSize();
}

void WarmFonts(const QList<QFont> &fonts)
{
    static const QString letters =
        QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"
                       "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                       " .,:;!?«»—–-()[]{}\"'/\\$%&*+=<>^_`|~@#");
    for (const QFont &font : fonts)
        QFontMetrics(font).horizontalAdvance(letters);
}
