// The kept source texts, as dynamic properties of their objects.
#include "editor/language/interface_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStringList>

namespace tolvik::editor {

namespace {

// Stores each text's context and source on the object itself, one property per role, so the record
// lives exactly as long as the object. setInterfaceText writes the pair and shows its translation;
// retranslate later looks the same pair up again and shows it through the same apply. A role left
// out of this array would be stored but not refreshed.
constexpr TextRole kRoles[] = {TextRole::Text, TextRole::ToolTip, TextRole::StatusTip, TextRole::Title};

const char* propertyName(TextRole role) {
    switch (role) {
        case TextRole::Text:
            return "tolvikText";
        case TextRole::ToolTip:
            return "tolvikToolTip";
        case TextRole::StatusTip:
            return "tolvikStatusTip";
        case TextRole::Title:
            return "tolvikTitle";
    }
    return "tolvikText";
}

// An object's main text: what each kind of widget shows as its name.
void setMainText(QObject* object, const QString& text) {
    // Menus, buttons, labels and group boxes are widgets too, so the plain QWidget test must come
    // last; dock widgets and tool bars reach it, their title being the window title.
    if (auto* action = qobject_cast<QAction*>(object))
        action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(object))
        menu->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(object))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(object))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(object))
        group->setTitle(text);
    else if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setWindowTitle(text);
}

void apply(QObject* object, TextRole role, const QString& text) {
    auto* action = qobject_cast<QAction*>(object);
    auto* widget = qobject_cast<QWidget*>(object);
    switch (role) {
        case TextRole::Text:
            setMainText(object, text);
            break;
        case TextRole::ToolTip:
            if (action) action->setToolTip(text);
            if (widget) widget->setToolTip(text);
            break;
        case TextRole::StatusTip:
            if (action) action->setStatusTip(text);
            if (widget) widget->setStatusTip(text);
            break;
        case TextRole::Title:
            if (widget) widget->setWindowTitle(text);
            break;
    }
}

void retranslateOne(QObject* object) {
    for (TextRole role : kRoles) {
        const QStringList kept = object->property(propertyName(role)).toStringList();
        // A role that was not set reads as an empty list and is passed over: a button with Text
        // and ToolTip gets two of the four roles applied.
        if (kept.size() == 2)
            apply(object, role,
                  QCoreApplication::translate(kept[0].toUtf8().constData(), kept[1].toUtf8().constData()));
    }
}

}  // namespace

// A second call for the same role replaces the pair. Text set directly on the object lasts only
// until the next retranslate.
void setInterfaceText(QObject* object, TextRole role, const char* context, const char* source) {
    object->setProperty(propertyName(role), QStringList{QString::fromUtf8(context), QString::fromUtf8(source)});
    apply(object, role, QCoreApplication::translate(context, source));
}

void retranslate(QObject* root) {
    // findChildren covers descendants at every depth but not the root itself.
    retranslateOne(root);
    for (QObject* child : root->findChildren<QObject*>()) retranslateOne(child);
}

}  // namespace tolvik::editor
