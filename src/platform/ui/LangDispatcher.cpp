#include "LangDispatcher.h"

#include <QVariant>

namespace kavri::ui {
namespace {
QList<TsiLangDispatcher*>& liveDispatchers() {
    static QList<TsiLangDispatcher*> list;
    return list;
}
}  // namespace

TsiLangDispatcher::TsiLangDispatcher(QObject* parent) : QObject(parent) { liveDispatchers().append(this); }

TsiLangDispatcher::~TsiLangDispatcher() {
    liveDispatchers().removeAll(this);
}

TsiLangDispatcher* TsiLangDispatcher::main() {
    return liveDispatchers().isEmpty() ? nullptr : liveDispatchers().constLast();
}

void TsiLangDispatcher::setActiveLanguage(int language) {
    active_ = (language >= Portuguese && language <= English) ? language : Portuguese;
    for (TsiLang* c : clients_) c->apply();
    emit languageChanged(active_);
}

void TsiLangDispatcher::registerClient(TsiLang* client) {
    if (!clients_.contains(client)) clients_.append(client);
}

void TsiLangDispatcher::unregisterClient(TsiLang* client) { clients_.removeAll(client); }

TsiLang::TsiLang(QObject* window, TsiLangDispatcher* dispatcher)
    : QObject(window), dispatcher_(dispatcher ? dispatcher : TsiLangDispatcher::main()) {
    if (dispatcher_) dispatcher_->registerClient(this);
}

TsiLang::~TsiLang() {
    if (dispatcher_) dispatcher_->unregisterClient(this);
}

void TsiLang::addText(QObject* target, const Translations& texts, const char* property) {
    bindings_.append({target, property, texts});
    target->setProperty(property, pick(texts, ActiveLanguage()));
}

void TsiLang::addString(const QString& id, const Translations& texts) { strings_[id] = texts; }

int TsiLang::ActiveLanguage() const { return dispatcher_ ? dispatcher_->ActiveLanguage() : int(Portuguese); }

QString TsiLang::pick(const Translations& texts, int language) {
    const QString& t = texts[std::size_t(language - 1)];
    return t.isEmpty() ? texts[0] : t;
}

QString TsiLang::GetTextOrDefault(const QString& id) const {
    const auto it = strings_.find(id);
    return it == strings_.end() ? QString() : pick(it->second, ActiveLanguage());
}

void TsiLang::apply() {
    const int language = ActiveLanguage();
    for (const auto& b : bindings_)
        if (b.target) b.target->setProperty(b.property.constData(), pick(b.texts, language));
    if (onApplied_) onApplied_();
}

}  // namespace kavri::ui
