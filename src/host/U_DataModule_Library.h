#pragma once
// The library's single non-visual container: the database component every
// query reaches through the alias "Data_Base", the language dispatcher and
// the grid texts' localizer.
#include <QObject>

#include "Localizer.h"
#include "db/Database.h"
#include "ui/LangDispatcher.h"

namespace kavri {

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    TDataModule_Library();
    ~TDataModule_Library() override;

    db::Database Database1{"Data_Base"};
    ui::TsiLangDispatcher* siLangDispatcher_Main;
    TcxLocalizer cxLocalizer;

    // Sets the host session's current company.
    void SetEmpresa(double empresa);

private:
    void DataModuleCreate();
    void Database1AfterConnect(db::Database& database);
};

extern TDataModule_Library* DataModule_Library;

// "DEFAULT COMPANY" of the parameter list: the number, or 1 when missing or not a number.
double EmpresaPadrao(const db::ParamLines& params);

}  // namespace kavri
