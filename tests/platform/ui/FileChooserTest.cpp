#include "platform/ui/FileChooser.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
TEST(FileChooser, SystemFiltersBecomeNameFilters)
{
    using V = std::vector<std::string>;
    struct CRow
    {
        const char* m_pszFilter;
        V m_expected;
    };
    const CRow rows[] = {
        {"Settings Files (*.qrl)|*.qrl|All Files (*.*)|*.*||", V{"Settings Files (*.qrl)", "All Files (*)"}},
        {"History Files|*.sum;*.flt; *.opr||", V{"History Files (*.sum *.flt *.opr)"}},
        {"DNP Point Map (*.dnp)|*.dnp", V{"DNP Point Map (*.dnp)"}},
        {"|*.cap||", V{"*.cap"}},
        {"Nothing||", V{}},
        {"Broken|", V{}},
        {"", V{}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FileChooserFilters(row.m_pszFilter), row.m_expected) << row.m_pszFilter;
}

TEST(FileChooser, QtChooserSavesUnderTheDefaultExtension)
{
    CTempProfileFolder folder; // a folder of our own to save into
    QString offered, filter;
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                           ASSERT_NE(dialog, nullptr);
                           filter = dialog->selectedNameFilter();
                           auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                           ASSERT_NE(name, nullptr);
                           offered = name->text();
                           name->setText("feeder7");
                           QMetaObject::invokeMethod(dialog, "accept");
                       });
    CFileChoice choice;
    choice.m_bOpen = false;
    choice.m_strFilter = "Settings Files (*.qrl)|*.qrl||";
    choice.m_strDefExt = ".qrl";
    choice.m_strFileName = "untitled.qrl";
    choice.m_strFolder = folder.UserFolder();
    std::filesystem::create_directories(folder.UserFolder());

    std::optional<std::string> path = ChooseFile(choice);
    EXPECT_EQ(offered, "untitled.qrl");
    EXPECT_EQ(filter, "Settings Files (*.qrl)");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, folder.UserFolder() + "/feeder7.qrl");
}

TEST(FileChooser, ScriptedChooserPicksInAdvanceAndCancelsWhenUnscripted)
{
    CScriptedFileChooser chooser;
    chooser.Answer("/data/feeder7.qrl");
    CFileChoice choice;
    choice.m_strTitle = "Read Settings";
    EXPECT_EQ(ChooseFile(choice), "/data/feeder7.qrl");
    EXPECT_EQ(ChooseFile(choice), std::nullopt);
    ASSERT_EQ(chooser.Asked().size(), 2u);
    EXPECT_EQ(chooser.Asked()[0].m_strTitle, "Read Settings");
}
} // namespace
