#pragma once
// The login typed as a user does: when the login window shows, the login and the password of
// TAVELIN_ESSAI_CONNEXION ("LOGIN:MOT DE PASSE"), or of the parent's order, are typed into it and
// OK is clicked.
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <istream>
#include <string>

#include "dialogs/ConnexionUtilisateur.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"

namespace essai_station {

// Set by a station that wants the teacher's entry: while it answers true, the login window's
// teacher's entry button is clicked instead of the login being typed.
inline bool (*EntreeEnseignantVoulue)() = nullptr;

// Types that login and password into the login window when it shows with its password still empty,
// then clicks OK; dire, when given, reports "connexion" each time.
inline void RepondreALaConnexionAvec(QObject* parent, const QString& login, const QString& motDePasse,
                                     void (*dire)(const std::string&)) {
    auto* minuterie = new QTimer(parent);
    QObject::connect(minuterie, &QTimer::timeout, [login, motDePasse, dire] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fiche = dynamic_cast<tvl::TFicheConnexion*>(w);
            if (!fiche || !fiche->isVisible() || !fiche->Password->text().isEmpty()) continue;
            if (EntreeEnseignantVoulue && EntreeEnseignantVoulue() && fiche->BtnEnseignant->isVisible()) {
                if (dire) dire("connexion-entree-enseignant");
                QTest::mouseClick(fiche->BtnEnseignant, Qt::LeftButton);
                continue;
            }
            if (dire) dire("connexion");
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

// dire: how the station reports a line ("connexion" when it types).
inline void RepondreALaConnexion(void (*dire)(const std::string&)) {
    const char* reponse = std::getenv("TAVELIN_ESSAI_CONNEXION");
    if (!reponse) return;
    const std::string texte = reponse;
    const QString login = QString::fromStdString(texte.substr(0, texte.find(':')));
    const QString motDePasse =
        QString::fromStdString(texte.find(':') == std::string::npos ? std::string() : texte.substr(texte.find(':') + 1));
    RepondreALaConnexionAvec(QCoreApplication::instance(), login, motDePasse, dire);
}

// The order "connecter PROFILS LOGIN MOT_DE_PASSE" of a station driven through its pipes: the
// profiles file the parent test wrote, copied into this station's own data folder (the program
// holds its profiles file open, and the other stations log in from the parent's), and that user
// logged in through the login window, as the program logs its user in at start-up.
inline bool ConnecterDepuisOrdre(std::istream& in) {
    std::string profils, login, motDePasse;
    if (!(in >> profils >> login >> motDePasse)) return false;
    static QTemporaryDir donnees;
    const QString copie = donnees.filePath("Tvl2007.Profils");
    tvl::FermerFichierProfils();
    QFile::remove(copie);
    if (!donnees.isValid() || !QFile::copy(QString::fromStdString(profils), copie)) return false;
    tvl::CheminFichierProfils = copie.toStdString();
    QObject reponse;
    RepondreALaConnexionAvec(&reponse, QString::fromStdString(login), QString::fromStdString(motDePasse), nullptr);
    return tvl::ConnecterAuDemarrage() && tvl::CodeUtilisateurCourant == login;
}

} // namespace essai_station
