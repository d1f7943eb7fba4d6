#include "app/ApplicationQt.h"

#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <exception>

#include "platform/vcl/Forms.h"

namespace tvl {

bool TApplicationQt::notify(QObject* destinataire, QEvent* evenement) {
    try {
        return QApplication::notify(destinataire, evenement);
    } catch (...) {
        vcl::Application().HandleException(std::current_exception());
        return false;
    }
}

bool ChargerTraductionsQt() {
    static QPointer<QTranslator> traducteur;
    if (traducteur) return true;
    auto* t = new QTranslator(qApp);
    if (!t->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traducteur = t;
    return true;
}

} // namespace tvl
