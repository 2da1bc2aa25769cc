/*
 * Exercises the template editor: texts typed there stay in its own fields until a save writes them
 * to the record, and a preview shows them with sample values before that. The tests watch this
 * line between editor and record from both sides, also when the store refuses the write. A test
 * that opens an editor first saves a record in a temporary store, then finds the widgets by object
 * name.
 */
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/DefaultEmailContent.h"
#include "Models/QBEmailTemplate.h"
#include "Views/Settings/Email/EmailTemplateEditorView.h"
#include "Views/Settings/Email/EmailTemplatePreviewDialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

class EmailTemplateEditorTest : public ::testing::Test {
protected:
    QBEmailTemplate* addTemplate(EmailFunction function)
    {
        auto* added = store.context().create<QBEmailTemplate>(function);
        EXPECT_TRUE(store.context().save());
        return added;
    }
    std::unique_ptr<EmailTemplateEditorView> openEditor(QBEmailTemplate& record)
    {
        auto editor = std::make_unique<EmailTemplateEditorView>(store.context(), record, toasts);
        editor->resize(900, 800);
        editor->show();
        return editor;
    }
    // Gives null when no child has both that name and type T; callers dereference the result
    // directly.
    template <typename T>
    static T* part(EmailTemplateEditorView& editor, const QString& name)
    {
        return editor.findChild<T*>(name);
    }

    TempStore store;
    ToastManager toasts;
};

}

TEST_F(EmailTemplateEditorTest, ChipsAppendToTheBodyAndSavingMarksTheTemplateCustomized)
{
    QBEmailTemplate* record = addTemplate(EmailFunction::WorkOrderEmail);
    auto editor = openEditor(*record);
    auto* subject = part<QLineEdit>(*editor, u"subjectField"_s);
    auto* body = part<QPlainTextEdit>(*editor, u"bodyEditor"_s);
    auto* reset = part<QPushButton>(*editor, u"resetTemplateButton"_s);
    EXPECT_EQ(subject->text(), record->subjectTemplate());
    EXPECT_EQ(body->toPlainText(), record->bodyTemplate());
    EXPECT_GE(body->minimumHeight(), 200);
    EXPECT_FALSE(reset->isVisible());
    EXPECT_EQ(part<QLabel>(*editor, u"formatBadge"_s)->text(), u"HTML"_s);

    // setPlainText() puts the cursor at the start of the text, so the two placeholders landing
    // after Hi show that a chip appends to the end and does not insert at the cursor.
    body->setPlainText(u"Hi "_s);
    part<QPushButton>(*editor, u"chip_customer_name"_s)->click();
    part<QPushButton>(*editor, u"chip_customer_name"_s)->click();
    EXPECT_EQ(body->toPlainText(), u"Hi {{customer_name}}{{customer_name}}"_s);
    EXPECT_EQ(subject->text(), record->subjectTemplate());
    EXPECT_EQ(record->bodyTemplate(), DefaultEmailContent::of(EmailFunction::WorkOrderEmail).bodyTemplate.toString())
        << "edits stay in the editor until saved";

    part<QPushButton>(*editor, u"saveTemplateButton"_s)->click();
    EXPECT_EQ(record->bodyTemplate(), u"Hi {{customer_name}}{{customer_name}}"_s);
    // The reset button follows this flag: hidden for an untouched template, shown once a save has
    // set it.
    EXPECT_TRUE(record->isCustomized());
    EXPECT_TRUE(reset->isVisible());
    EXPECT_EQ(toasts.currentToast()->message, u"Template saved"_s);
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT isCustomized FROM QBEmailTemplate"_s, 0),
              QStringList{u"1"_s});
}

TEST_F(EmailTemplateEditorTest, ResetBringsBackTheDefaultTextsAndKeepsTheSendingOptions)
{
    QBEmailTemplate* record = addTemplate(EmailFunction::StatusUpdate);
    // Both options are set away from their defaults, so a reset that touched them would show in
    // the checks at the end.
    record->setDeliveryMethodRaw(u"resend"_s);
    record->setContentFormatRaw(u"plain"_s);
    record->setSubjectTemplate(u"Mine"_s);
    record->setBodyTemplate(u"My body"_s);
    record->setIsCustomized(true);
    ASSERT_TRUE(store.context().save());
    auto editor = openEditor(*record);
    auto* reset = part<QPushButton>(*editor, u"resetTemplateButton"_s);
    EXPECT_EQ(part<QLabel>(*editor, u"formatBadge"_s)->text(), u"Plain Text"_s);
    part<QLineEdit>(*editor, u"subjectField"_s)->setText(u"unsaved"_s);

    // A reset the store refuses changes neither record nor editor.
    StoreFiles::failWrites(store.path(), u"QBEmailTemplate"_s);
    // With writes blocked, the unsaved subject has to stay as well: the fields take the default
    // texts only when the reset has been stored.
    reset->click();
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
    EXPECT_EQ(record->subjectTemplate(), u"Mine"_s);
    EXPECT_TRUE(record->isCustomized());
    EXPECT_TRUE(reset->isVisible());
    EXPECT_EQ(part<QLineEdit>(*editor, u"subjectField"_s)->text(), u"unsaved"_s);
    StoreFiles::allowWrites(store.path(), u"QBEmailTemplate"_s);

    reset->click();
    EXPECT_EQ(record->subjectTemplate(), u"Status Update: {{wo_title}} - {{wo_status}}"_s);
    EXPECT_EQ(part<QLineEdit>(*editor, u"subjectField"_s)->text(), record->subjectTemplate());
    EXPECT_EQ(part<QPlainTextEdit>(*editor, u"bodyEditor"_s)->toPlainText(),
              DefaultEmailContent::of(EmailFunction::StatusUpdate).bodyTemplate.toString());
    EXPECT_EQ(record->deliveryMethodRaw(), u"resend"_s);
    EXPECT_EQ(record->contentFormatRaw(), u"plain"_s);
    EXPECT_FALSE(record->isCustomized());
    EXPECT_FALSE(reset->isVisible());
    EXPECT_EQ(toasts.currentToast()->message, u"Template reset to default"_s);
}

TEST_F(EmailTemplateEditorTest, ATemplateOfNoKnownFunctionShowsTheEnvelopeAndCannotBeReset)
{
    QBEmailTemplate* record = addTemplate(EmailFunction::StatusUpdate);
    // addTemplate() takes an EmailFunction, so the unknown key has to be written over the known
    // one afterwards.
    record->setFunctionKey(u"birthday"_s);
    record->setSubjectTemplate(u"Own"_s);
    record->setIsCustomized(true);
    ASSERT_TRUE(store.context().save());
    EXPECT_EQ(EmailTemplateEditorModel::symbolFor(u"birthday"_s), u"envelope"_s);
    EXPECT_EQ(EmailTemplateEditorModel::symbolFor(u"statusUpdate"_s), u"arrow.triangle.2.circlepath"_s);

    auto editor = openEditor(*record);
    // No default text belongs to this key, so the click changes nothing and raises no toast,
    // neither of success nor of failure.
    part<QPushButton>(*editor, u"resetTemplateButton"_s)->click();
    EXPECT_EQ(record->subjectTemplate(), u"Own"_s);
    EXPECT_TRUE(record->isCustomized());
    EXPECT_FALSE(toasts.currentToast().has_value());
}

TEST_F(EmailTemplateEditorTest, TheHtmlPreviewStripsTagsAndFourEntities)
{
    // Only the two lower-case br spellings without a space become line breaks; the upper-case one
    // and the one with a space are dropped like other tags. Tags are stripped before entities are
    // decoded, or the b in angle brackets made from entities would vanish too. The ampersand
    // entity is decoded before the less-than one, so the doubly escaped bracket ends as a real
    // one. The numeric apostrophe is not among the four and stays as it is.
    const QList<std::pair<QString, QString>> cases = {
        {u"a<br>b<br/>c"_s, u"a\nb\nc"_s},
        {u"<p>one</p><p>two</p>"_s, u"onetwo"_s},
        {u"a<BR>b<br />c"_s, u"abc"_s},
        {u"&amp;lt;b&gt; &quot;q&quot;"_s, u"<b> \"q\""_s},
        {u"it&#39;s"_s, u"it&#39;s"_s},
    };
    for (const auto& [html, shown] : cases)
        EXPECT_EQ(EmailTemplateEditorModel::strippedOfMarkup(html), shown) << html.toStdString();
}

TEST_F(EmailTemplateEditorTest, ThePreviewShowsTheUnsavedTextsWithSampleValuesAsPlainText)
{
    QBEmailTemplate* record = addTemplate(EmailFunction::WorkOrderEmail);
    auto editor = openEditor(*record);
    part<QLineEdit>(*editor, u"subjectField"_s)->clear();
    QTest::keyClicks(part<QLineEdit>(*editor, u"subjectField"_s), u"Hello {{customer_name}}"_s);
    // A name with no sample value renders as nothing and the br becomes a line break, so the
    // expected body is Bold, a line break and next.
    part<QPlainTextEdit>(*editor, u"bodyEditor"_s)->setPlainText(u"<b>Bold</b><br>{{no_such_field}}next"_s);

    part<QPushButton>(*editor, u"previewButton"_s)->click();
    ASSERT_NE(editor->preview(), nullptr);
    EXPECT_GE(editor->preview()->minimumWidth(), 500);
    EXPECT_GE(editor->preview()->minimumHeight(), 400);
    auto* subject = editor->preview()->findChild<QLabel*>(u"previewSubject"_s);
    EXPECT_EQ(subject->text(), editor->model().renderedSubject());
    EXPECT_FALSE(subject->text().contains(u"{{"_s));
    EXPECT_EQ(editor->preview()->findChild<QLabel*>(u"previewCaption"_s)->text(), u"HTML preview with sample data:"_s);
    auto* body = editor->preview()->findChild<QLabel*>(u"previewBody"_s);
    EXPECT_EQ(body->text(), u"Bold\nnext"_s);
    EXPECT_EQ(body->textFormat(), Qt::PlainText);
    editor->preview()->findChild<QPushButton*>(u"closePreviewButton"_s)->click();
    // preview() need not be null right after the click, so the event loop is given time to let the
    // dialog go.
    EXPECT_TRUE(waitUntil([&] { return editor->preview() == nullptr; }));

    record->setContentFormatRaw(u"plain"_s);
    // The format is changed on the record while the editor is open, and the next preview already
    // follows it, so the format is not fixed when the editor opens.
    ASSERT_TRUE(store.context().save());
    part<QPushButton>(*editor, u"previewButton"_s)->click();
    EXPECT_EQ(editor->preview()->findChild<QLabel*>(u"previewCaption"_s), nullptr);
    // Placeholders are still filled in for a plain body, so the unknown name vanishes while the
    // tags remain as typed.
    EXPECT_EQ(editor->preview()->findChild<QLabel*>(u"previewBody"_s)->text(), u"<b>Bold</b><br>next"_s)
        << "a plain body's markup is shown, never rendered";
    EXPECT_EQ(record->bodyTemplate(), DefaultEmailContent::of(EmailFunction::WorkOrderEmail).bodyTemplate.toString());
}
