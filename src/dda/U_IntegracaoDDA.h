#pragma once
// The DDA integration window ("Integração DDA"), the window the host opens.
#include <QDialog>

namespace kavri {

class TF_IntegracaoDDA : public QDialog {
    Q_OBJECT
public:
    explicit TF_IntegracaoDDA(QWidget* parent = nullptr);
};

}  // namespace kavri
