#pragma once

#include <QCollator>
#include <QStringList>

#include <vector>

// The collation for the program's sorted lists (topics, packages): the user's
// locale, case-insensitive; Russian where the locale gives none (C, POSIX), since
// plain code-point order puts the names in an order no reader expects.
QCollator ListCollator();

// The positions of `names` in sorted order: case-insensitive by ListCollator();
// names that compare equal are ordered by their code points, so the result
// never depends on the input order. With a folder set by SetListOrderFolder,
// an order once computed is kept there and read back on later runs for the
// same names, locale and Qt, which spares loading the collator at all.
std::vector<int> CaseInsensitiveOrder(const QStringList &names);

// The names sorted by CaseInsensitiveOrder.
QStringList SortedCaseInsensitive(const QStringList &names);

// Where CaseInsensitiveOrder keeps the orders it computes (empty: nowhere,
// each order is computed).
void SetListOrderFolder(const QString &folder);
