#pragma once
// The library's application object: root owner of the module-wide windows
// and of the data module from load to LibExit.
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

namespace kavri {

class TApplication {
public:
    static TApplication& Instance();

    // Takes ownership; the object is destroyed by Release or when the caller deletes it first.
    template <class T>
    T* Own(T* object) {
        owned_.emplace_back(object);
        return object;
    }
    // Destroys every owned object of type T still alive.
    template <class T>
    void ReleaseAll() {
        for (auto& p : owned_)
            if (qobject_cast<T*>(p.data())) delete p.data();
        Compact();
    }
    // Destroys every owned object still alive, newest first.
    void ReleaseRemaining();
    bool Owns(const QObject* object) const;

    // Path of the host executable.
    QString ExeName() const;

private:
    void Compact();
    std::vector<QPointer<QObject>> owned_;
};

}  // namespace kavri
