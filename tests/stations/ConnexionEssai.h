#pragma once
// The login typed as a user does: when the login window shows, the login and the password of
// TAVELIN_ESSAI_CONNEXION ("LOGIN:MOT DE PASSE") are typed into it and OK is clicked.
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "dialogs/ConnexionUtilisateur.h"

namespace essai_station {

// dire: how the station reports a line ("connexion" when it types).
inline void RepondreALaConnexion(void (*dire)(const std::string&)) {
    const char* reponse = std::getenv("TAVELIN_ESSAI_CONNEXION");
    if (!reponse) return;
    const std::string texte = reponse;
    const QString login = QString::fromStdString(texte.substr(0, texte.find(':')));
    const QString motDePasse =
        QString::fromStdString(texte.find(':') == std::string::npos ? std::string() : texte.substr(texte.find(':') + 1));
    auto* minuterie = new QTimer(QCoreApplication::instance());
    QObject::connect(minuterie, &QTimer::timeout, [login, motDePasse, dire] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fiche = dynamic_cast<tvl::TFicheConnexion*>(w);
            if (!fiche || !fiche->isVisible() || !fiche->Password->text().isEmpty()) continue;
            dire("connexion");
            if (fiche->UserName->isEnabled()) {
                fiche->UserName->clear();
                QTest::keyClicks(fiche->UserName, login);
            }
            QTest::keyClicks(fiche->Password, motDePasse);
            QTest::mouseClick(fiche->BtnOk, Qt::LeftButton);
        }
    });
    minuterie->start(50);
}

} // namespace essai_station
