#include "DireitosUsuario.h"

#include "U_RotinasBD.h"

namespace kavri {

DireitosUsuario LeDireitosUsuario() {
    db::Query q(kDataBase);
    q.Name = "Q_Direitos";
    q.SQL().SetText(
        "SELECT COALESCE(pkg_kavri.get_no_insert(), 0) AS no_insert, COALESCE(pkg_kavri.get_no_update(), 0) AS no_update,"
        " COALESCE(pkg_kavri.get_no_delete(), 0) AS no_delete");
    q.Open();
    return {q.FieldByName("NO_INSERT").AsInteger() == 1, q.FieldByName("NO_UPDATE").AsInteger() == 1,
            q.FieldByName("NO_DELETE").AsInteger() == 1};
}

}  // namespace kavri
