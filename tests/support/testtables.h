#pragma once
// GoogleTest tables: rows that carry their own name, and string lists shown
// as text in failure messages.

#include "qtprinters.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The first field of every row: it names the test, and a failure message
// prints it in place of the row's bytes.
struct NamedRow
{
    const char *name;
};

inline std::ostream &operator<<(std::ostream &out, const NamedRow &row)
{
    return out << row.name;
}

struct RowName
{
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row> &info) const
    {
        return info.param.name;
    }
};

inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        *out << (i ? ", " : "");
        PrintTo(list[i], out);
    }
    *out << '}';
}
