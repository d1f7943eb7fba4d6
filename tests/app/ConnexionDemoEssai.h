#pragma once
// The main window on a copy of the demonstration base for a user who logged in as a user does: the
// profiles file of the tests (the supervisor SPR, password CHEF; the secretary MM, password ECOLE,
// without the staff and teacher-file rights) and the login window filled with the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <string>

#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "ProfilsEssai.h"
#include "dialogs/ConnexionUtilisateur.h"
#include "recordstore/NetFile.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace tvl::essai_demo {

class FenetreConnectee : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::string> profils_{CheminFichierProfils};
    ::essai::GardeCrochet<std::string> code_{CodeUtilisateurCourant};

    // login:password typed in the login window, then the window at its size on the base.
    void Connecter(const char* login, const char* motDePasse, int largeur, int hauteur) {
        const std::string profils = essai_coquille::ProfilsSuperviseurEtSecretaire();
        CheminFichierProfils = dossier.filePath("Tvl2007.Profils").toStdString();
        QFile fichier(QString::fromStdString(CheminFichierProfils));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(profils.data(), qint64(profils.size()));
        fichier.close();
        bool tape = false;
        QTimer minuterie;
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* fiche = dynamic_cast<TFicheConnexion*>(w);
                if (!fiche || !fiche->isVisible() || tape) continue;
                tape = true;
                fiche->UserName->clear();
                QTest::keyClicks(fiche->UserName, QString::fromLatin1(login));
                QTest::keyClicks(fiche->Password, QString::fromLatin1(motDePasse));
                QTest::mouseClick(fiche->BtnOk, Qt::LeftButton);
            }
        });
        minuterie.start(20);
        ASSERT_TRUE(ConnecterAuDemarrage());
        minuterie.stop();
        ASSERT_TRUE(tape);
        ASSERT_EQ(CodeUtilisateurCourant, login);
        ASSERT_NO_FATAL_FAILURE(Ouvrir(largeur, hauteur));
    }
    void TearDown() override {
        FenetreSurDemo::TearDown();
        LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    }
};

} // namespace tvl::essai_demo
