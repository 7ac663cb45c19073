#include "Collation.h"

#include <QCollatorSortKey>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <numeric>

namespace {

QString &orderFolder()
{
    static QString folder;
    return folder;
}

QLocale listLocale()
{
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C || locale.name() == QLatin1String("C"))
        locale = QLocale(QLocale::Russian, QLocale::Russia);
    return locale;
}

std::vector<int> collatedOrder(const QStringList &names)
{
    // One sort key per name instead of a collator call per comparison.
    const QCollator collator = ListCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(names.size()));
    for (const QString &name : names)
        keys.push_back(collator.sortKey(name));
    std::vector<int> order(std::size_t(names.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = keys[std::size_t(a)].compare(keys[std::size_t(b)]);
        return c != 0 ? c < 0 : names[a] < names[b];
    });
    return order;
}

// The first line of a kept order: what it was computed for. The names are
// part of the file's name.
QByteArray orderHeader(qsizetype count)
{
    const QLocale locale = listLocale();
    return "mathref list order 1\t" + locale.name().toUtf8() + '\t' + locale.bcp47Name().toUtf8() +
           '\t' + qVersion() + '\t' + QByteArray::number(count);
}

QString orderFile(const QStringList &names)
{
    const QByteArray hash = QCryptographicHash::hash(names.join(QLatin1Char('\n')).toUtf8(),
                                                     QCryptographicHash::Sha256);
    return orderFolder() + QStringLiteral("/order-") + QString::fromLatin1(hash.toHex().left(32));
}

// A kept order, if the file holds one for these names: every position once.
std::vector<int> readOrder(const QString &path, qsizetype count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 + 12 * count)
        return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() != 2 || lines[0] != orderHeader(count))
        return {};
    const QList<QByteArray> fields = lines[1].split(' ');
    if (fields.size() != count)
        return {};
    std::vector<int> order;
    order.reserve(std::size_t(count));
    std::vector<bool> seen(std::size_t(count), false);
    for (const QByteArray &field : fields) {
        bool ok = false;
        const int position = field.toInt(&ok);
        if (!ok || position < 0 || position >= count || seen[std::size_t(position)])
            return {};
        seen[std::size_t(position)] = true;
        order.push_back(position);
    }
    return order;
}

void writeOrder(const QString &path, const std::vector<int> &order)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return;
    QByteArray text = orderHeader(qsizetype(order.size())) + '\n';
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i)
            text += ' ';
        text += QByteArray::number(order[i]);
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size())
        file.commit();
}

} // namespace

QCollator ListCollator()
{
    QCollator collator(listLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    collator.setIgnorePunctuation(false);
    return collator;
}

std::vector<int> CaseInsensitiveOrder(const QStringList &names)
{
    if (orderFolder().isEmpty() || names.isEmpty())
        return collatedOrder(names);
    const QString path = orderFile(names);
    std::vector<int> order = readOrder(path, names.size());
    if (order.empty()) {
        order = collatedOrder(names);
        writeOrder(path, order);
    }
    return order;
}

QStringList SortedCaseInsensitive(const QStringList &names)
{
    QStringList sorted;
    sorted.reserve(names.size());
    for (int i : CaseInsensitiveOrder(names))
        sorted.append(names[i]);
    return sorted;
}

void SetListOrderFolder(const QString &folder)
{
    orderFolder() = folder;
}
