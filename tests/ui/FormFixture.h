// Shared pieces of the window tests: finding controls by their object name
// and a window per test suite for checks that only read.
#pragma once

#include "ui/Unit1.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace sw::test {

template <typename T = QWidget> T* Find(const QObject& root, const std::string& name)
{
    return root.findChild<T*>(QString::fromStdString(name));
}

// The control's own name, or the name of the nearest named ancestor (parts
// such as a table's viewport carry Qt's internal names).
inline std::string OwnerName(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            return name.toStdString();
    }
    return {};
}

inline std::string Rgb(const QColor& color)
{
    return std::to_string(color.red()) + "," + std::to_string(color.green()) + "," +
           std::to_string(color.blue());
}

// One window for all tests of a suite that only read the start state.
template <typename Param> class SharedFormTest : public testing::TestWithParam<Param>
{
public:
    static void SetUpTestSuite() { form_ = std::make_unique<TForm1>(); }
    static void TearDownTestSuite() { form_.reset(); }

protected:
    static TForm1& Form() { return *form_; }

private:
    static inline std::unique_ptr<TForm1> form_;
};

// Test names from the table rows' name field.
struct RowName
{
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

} // namespace sw::test
