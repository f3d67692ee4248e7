// The dialog dump runs without a display and prints the registry's dialogs as JSON lines.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Runs the dialog dump as a separate process and checks its exit code, its error text and the JSON
// lines it prints. RunDump turns one run into a CRun, which Dialogs and Control then search, so
// the tests share no state and each call starts the program anew. A line without an "id" stands
// for a dialog, and the lines with an "id" after it are that dialog's controls. Both modules
// number their templates separately, so a lookup needs the module as well as the number.
struct CRun
{
    // Stays -1 when the program did not start, ran out of time or crashed, so such a run matches
    // neither of the exit codes the tests expect, 0 and 2.
    int m_nExit = -1;
    std::vector<QJsonObject> m_lines;
    std::string m_strErrors;
};

// Waits for the program to end before reading its output, so both streams are complete when they
// are parsed.
CRun RunDump(const QStringList& arguments)
{
    QProcess dump;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Settings inherited from the developer's session would hide that the program needs a display,
    // so they are taken out of the copy passed to it.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    dump.setProcessEnvironment(environment);
    dump.start(DIALOGDUMP, arguments);
    CRun run;
    // A failed start and a run of over 60 seconds both end here, with no lines and no error text.
    if (!dump.waitForFinished(60000))
        return run;
    // exitCode means something only after a normal exit, so a crash is mapped to -1.
    run.m_nExit = dump.exitStatus() == QProcess::NormalExit ? dump.exitCode() : -1;
    run.m_strErrors = dump.readAllStandardError().toStdString();
    // The newline that ends the output leaves an empty last piece after the split, which is no
    // JSON and is skipped.
    for (const QByteArray& line : dump.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
        {
            QJsonParseError error;
            const QJsonDocument json = QJsonDocument::fromJson(line, &error);
            // An ASSERT cannot be used in a function that returns a value. A line that does not
            // parse is reported here and goes into the list as an empty object.
            EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
            run.m_lines.push_back(json.object());
        }
    return run;
}

// The dialogs of one module (the program's, or a plug-in's), in the order printed.
std::vector<int> Dialogs(const CRun& run, const QString& module = "Quorel")
{
    std::vector<int> templates;
    // Control lines carry their dialog's template number too; without the test for "id", dialog
    // 145 would be listed again for each of its controls.
    for (const QJsonObject& line : run.m_lines)
        if (!line.contains("id") && line["module"].toString() == module)
            templates.push_back(line["template"].toInt());
    return templates;
}

TEST(DialogDump, PrintsEveryDialogOrOne)
{
    const CRun all = RunDump({});
    ASSERT_EQ(all.m_nExit, 0) << all.m_strErrors;
    // The comparison is exact, order included: a dialog added, removed or moved needs this list
    // changed, and for Vyrpad also the copy in the next test.
    EXPECT_EQ(
        Dialogs(all),
        (std::vector<int>{100, 106, 143, 145, 146, 147, 148, 149, 150, 151, 152, 156, 157, 158, 159, 160, 161, 162, 163,
                          164, 165, 167, 168, 169, 170, 171, 173, 174, 177, 179, 182, 183, 184, 185, 186, 189, 190, 192,
                          193, 195, 196, 197, 198, 199, 200, 202, 207, 209, 210, 211, 212, 213, 216, 217, 218, 227, 228,
                          232, 242, 245, 247, 249, 250, 251, 252, 257, 260, 262, 263, 264, 265, 266, 267, 268, 269, 270,
                          271, 272, 273, 277, 279, 280, 286, 287, 288, 289, 290, 291, 293, 294, 295, 298, 300, 301, 302,
                          304, 306, 307, 309, 310, 311, 312, 313, 314, 315, 316, 317, 318, 319}));
    EXPECT_EQ(
        Dialogs(all, "Vyrpad"),
        (std::vector<int>{130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 146, 147, 150, 151, 156, 167, 168, 170, 171,
                          173, 174, 177, 179, 182, 185, 189, 190, 192, 195, 196, 197, 199, 200, 201, 202, 203, 204, 206,
                          207, 209, 210, 211, 212, 213, 216, 217, 218, 219, 220, 223, 232, 247, 248, 249, 250, 251, 252,
                          253, 260, 262, 265, 267, 268, 269, 270, 271, 272, 277, 279, 280, 283, 284, 289}));

    // The plug-in's ids are its own: 151 is the program's Unit Address and the plug-in's Unit Information.
    const CRun plugin = RunDump({"Vyrpad:151"});
    ASSERT_EQ(plugin.m_nExit, 0) << plugin.m_strErrors;
    ASSERT_EQ(Dialogs(plugin, "Vyrpad"), std::vector<int>{151});
    EXPECT_EQ(plugin.m_lines.front()["caption"].toString(), "Unit Information");

    const CRun one = RunDump({"145"});
    ASSERT_EQ(one.m_nExit, 0) << one.m_strErrors;
    // An id without a module name picks the program's own dialog.
    ASSERT_EQ(Dialogs(one), std::vector<int>{145});
    const QJsonObject& dialog = one.m_lines.front();
    EXPECT_EQ(dialog["caption"].toString(), "");
    EXPECT_GT(dialog["cx"].toInt(), 0);
    EXPECT_FALSE(dialog["font"].toString().isEmpty());
    bool bCancelSeen = false;
    for (const QJsonObject& control : one.m_lines)
        if (control["id"].toInt() == 2)
        {
            bCancelSeen = true;
            EXPECT_EQ(control["kind"].toString(), "button");
            EXPECT_EQ(control["text"].toString(), "&Cancel");
            EXPECT_TRUE(control["style"].toArray().contains("default"));
            EXPECT_GT(control["cx"].toInt(), 0);
        }
    // Without this flag, a dump that lacks the button would pass, since none of the checks in the
    // loop would run.
    EXPECT_TRUE(bCancelSeen);
}

// The VYR plug-in numbers its templates on its own: a module name before the id picks its dialog.
TEST(DialogDump, PlugInDialogsAreNamedByTheirModule)
{
    const CRun all = RunDump({});
    ASSERT_EQ(all.m_nExit, 0) << all.m_strErrors;
    EXPECT_EQ(
        Dialogs(all, "Vyrpad"),
        (std::vector<int>{130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 146, 147, 150, 151, 156, 167, 168, 170, 171,
                          173, 174, 177, 179, 182, 185, 189, 190, 192, 195, 196, 197, 199, 200, 201, 202, 203, 204, 206,
                          207, 209, 210, 211, 212, 213, 216, 217, 218, 219, 220, 223, 232, 247, 248, 249, 250, 251, 252,
                          253, 260, 262, 265, 267, 268, 269, 270, 271, 272, 277, 279, 280, 283, 284, 289}));

    const CRun one = RunDump({"Vyrpad:146"});
    ASSERT_EQ(one.m_nExit, 0) << one.m_strErrors;
    ASSERT_EQ(Dialogs(one, "Vyrpad"), std::vector<int>{146});
    EXPECT_EQ(one.m_lines.front()["caption"].toString(), "Create VYR6100X Catalog Number");
    // 145 is a dialog of Quorel only, so the module name must not fall back to the program's
    // dialogs.
    EXPECT_EQ(RunDump({"Vyrpad:145"}).m_nExit, 2);
}

// The control of a template id in a dump; an empty object when the dump lacks it.
QJsonObject Control(const CRun& run, int nTemplate, int nID, const QString& module = "Quorel")
{
    // The module comes from the last dialog line seen, so a dialog must be printed before its
    // controls. Template 168 with control 1346 is in both modules, and only this value tells the
    // two apart.
    QString current;
    for (const QJsonObject& line : run.m_lines)
    {
        if (!line.contains("id"))
            current = line["module"].toString();
        else if (current == module && line["template"].toInt() == nTemplate && line["id"].toInt() == nID)
            return line;
    }
    return {};
}

// Mended: the dump left out the password style of both Password dialogs, printed the progress window (which is
// built in code) as a template 0, and knew neither the History window nor the plug-in's incompatible-file
// dialog; the capture pages named their file "Data from a File: " and the plug-in's outputs pane lacked its
// "Sample" label.
TEST(DialogDump, TemplatesCarryTheirTextsAndStyles)
{
    const CRun all = RunDump({});
    ASSERT_EQ(all.m_nExit, 0) << all.m_strErrors;
    for (const QString module : {"Quorel", "Vyrpad"})
    {
        // If the control is missing, the empty object gives an empty kind, and the next check
        // fails with the module's name.
        const QJsonObject password = Control(all, 168, 1346, module);
        EXPECT_EQ(password["kind"].toString(), "edit") << module.toStdString();
        EXPECT_TRUE(password["style"].toArray().contains("password")) << module.toStdString();
    }
    EXPECT_FALSE(Control(all, 171, 1, "Quorel")["style"].toArray().contains("password"));
    for (int nTemplate : {200, 313})
        EXPECT_EQ(Control(all, nTemplate, 3804)["text"].toString(), "Data read from a File: ") << nTemplate;
    EXPECT_EQ(Control(all, 156, 3804)["text"].toString(), "Data from a File: ");
    const QJsonObject sample = Control(all, 190, 2783, "Vyrpad");
    EXPECT_EQ(sample["text"].toString(), "Sample");
    EXPECT_TRUE(sample["style"].toArray().contains("hidden")) << "the rows take its font, then it goes";
    // A missing template also reads as 0, so each line, dialog or control, must name its template.
    for (const QJsonObject& line : all.m_lines)
        EXPECT_NE(line["template"].toInt(), 0) << "a window without a template is no template";
    EXPECT_EQ(RunDump({"0"}).m_nExit, 2);
    EXPECT_EQ(RunDump({"186"}).m_lines.front()["caption"].toString(), "History");
    EXPECT_EQ(RunDump({"Vyrpad:232"}).m_lines.front()["caption"].toString(),
              "Incompatible Read File and Online Relay Data");
}

TEST(DialogDump, UnknownTemplateIsAnError)
{
    // In turn: a number neither module has, a word, an id only the other module has, a module
    // without an id, and zero.
    for (const char* argument : {"999", "about", "Vyrpad:145", "Vyrpad:", "0"})
    {
        const CRun run = RunDump({argument});
        EXPECT_EQ(run.m_nExit, 2) << argument;
        EXPECT_TRUE(run.m_lines.empty());
        // The message must repeat the argument as it was given, module name included.
        EXPECT_NE(run.m_strErrors.find(std::string("no dialog with template id ") + argument), std::string::npos)
            << run.m_strErrors;
    }
}
} // namespace
