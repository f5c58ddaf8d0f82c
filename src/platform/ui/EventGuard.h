#pragma once
// Every event handler runs inside guarded(): an exception that escapes it
// goes to the handler installed at start-up (the error window); SilentAbort,
// raised after a handler has shown its own message, is dropped.
//
//   connectGuarded(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(); });
//   void keyPressEvent(QKeyEvent* e) override { guarded(this, [&] { FormKeyPress(e); }); }
#include <QObject>
#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace kavri::ui {

class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// The error text of a failure that is no std::exception.
inline constexpr const char* kExcecaoDesconhecida = "Exceção desconhecida";

// Stops the current action without a further message.
[[noreturn]] void Abort();

// Receives the sender and the exception; what() is UTF-8.
using ErrorHandler = std::function<void(QObject* sender, const std::exception& error)>;

// Installs the application-wide handler; an empty one restores the default
// (an error message box with the exception's text).
void setErrorHandler(ErrorHandler handler);

// Hands an exception to the installed handler. A handler that throws, or an
// error raised while the handler runs, falls back to the plain message box,
// so no error is lost and the handler never re-enters itself.
void reportError(QObject* sender, const std::exception& error);

// What paints never throws: code inside a paint (a model's data(), a colour
// hook, a footer total) hands its failure here; it reaches reportError from
// the event loop after the paint, and the failures until then make one report.
void reportAfterPaint(QObject* sender, std::exception_ptr error);

template <class F>
void guarded(QObject* sender, F&& f) {
    try {
        std::forward<F>(f)();
    } catch (const SilentAbort&) {
    } catch (const std::exception& e) {
        reportError(sender, e);
    } catch (...) {
        reportError(sender, std::runtime_error(kExcecaoDesconhecida));
    }
}

// A slot functor that runs f inside guarded(); f may take the signal's
// arguments or none.
template <class F>
auto guard(QObject* sender, F f) {
    return [sender, f = std::move(f)](auto&&... args) mutable {
        guarded(sender, [&] {
            if constexpr (std::is_invocable_v<F&, decltype(args)...>)
                f(std::forward<decltype(args)>(args)...);
            else
                f();
        });
    };
}

// The way handlers are bound: the signal runs f inside guarded(), with the
// signal's sender as the error's sender, while context lives. f may take the
// signal's arguments or none.
template <class Sender, class Signal, class F>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, const QObject* context, F f) {
    return QObject::connect(sender, signal, context, guard(sender, std::move(f)));
}

}  // namespace kavri::ui
