#pragma once
// The language dispatcher and the per-window translation tables bound to it.
// Languages: 1 Portuguese, 2 Spanish, 3 English. A text that has no
// translation in the active language falls back to the Portuguese one.
//
//   auto* lang = new TsiLang(this);                       // binds to the main dispatcher
//   lang->addText(B_Sair, {"&Sair", "&Salir", "E&xit"});  // the "text" property
//   lang->addText(this, {"Bancos", "Bancos", "Banks"}, "windowTitle");
//   lang->addString("IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
//   dialogs().message(MessageKind::Question, lang->GetTextOrDefault("IDS_0"), MessageButtons::YesNo);
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <map>

namespace kavri::ui {

enum Language { Portuguese = 1, Spanish = 2, English = 3 };

// Texts in the dispatcher's order: Portuguese, Spanish, English; an empty
// entry means "no translation".
using Translations = std::array<QString, 3>;

class TsiLang;

class TsiLangDispatcher : public QObject {
    Q_OBJECT
public:
    explicit TsiLangDispatcher(QObject* parent = nullptr);
    ~TsiLangDispatcher() override;

    // The dispatcher windows bind to when given none: the one created last and still alive.
    static TsiLangDispatcher* main();

    int ActiveLanguage() const { return active_; }
    // Values other than 1, 2 or 3 select Portuguese.
    void setActiveLanguage(int language);

    void registerClient(TsiLang* client);
    void unregisterClient(TsiLang* client);

signals:
    void languageChanged(int language);

private:
    int active_ = Portuguese;
    QList<TsiLang*> clients_;
};

class TsiLang : public QObject {
    Q_OBJECT
public:
    // Owned by the window; dispatcher null: TsiLangDispatcher::main().
    explicit TsiLang(QObject* window, TsiLangDispatcher* dispatcher = nullptr);
    ~TsiLang() override;

    void addText(QObject* target, const Translations& texts, const char* property = "text");
    void addString(const QString& id, const Translations& texts);

    int ActiveLanguage() const;
    // The string in the active language, else the Portuguese one, else empty.
    QString GetTextOrDefault(const QString& id) const;
    // Puts every registered text of the active language on its target.
    void apply();

    // Notified after the texts were re-applied (windows with computed captions).
    void setOnApplied(std::function<void()> f) { onApplied_ = std::move(f); }

private:
    struct Binding {
        QPointer<QObject> target;
        QByteArray property;
        Translations texts;
    };
    static QString pick(const Translations& texts, int language);

    QPointer<TsiLangDispatcher> dispatcher_;
    QList<Binding> bindings_;
    std::map<QString, Translations> strings_;
    std::function<void()> onApplied_;
};

}  // namespace kavri::ui
