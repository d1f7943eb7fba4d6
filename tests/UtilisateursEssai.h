#pragma once
// The users the tests log in, through the login window the program shows at start-up, from a
// profiles file of their own: the supervisor (password CHEF), a secretary "SEC" (ECOLE) in a
// modification group with every right, "LEC" (LIRE) in a consultation group; a teacher of the base
// by the teacher's entry. What the login sets (the logged-in user, the access mode his group lowers,
// the connected teacher) comes from there and nowhere else; the guard puts back what was there
// before when it goes.
//
// A test program whose main stops below the administration has no rights but the ports' defaults:
// DroitsDuProgramme installs the program's own, those of the administration's rights module. A
// program with no login window logs in below it (ComptesEssai.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <initializer_list>

#include "ComptesEssai.h"
#include "GardeCrochet.h"
#include "admin/AccesDroits.h"
#include "admin/DroitsFonctionnels.h"
#include "admin/ModulesAdmin.h"
#include "admin/MotDePasse.h"
#include "controls/AdministrationPourEcrans.h"
#include "dialogs/ConnexionUtilisateur.h"
#include "tables/AdministrationPourDonnees.h"

namespace essai {

// For a GroupeEssai: the group's rights changed by that routine, as the groups' screen records them.
inline std::function<void()> ChangerDroits(std::function<void(tvl::TDroitsFonctionnels&)> changer) {
    return [changer] {
        tvl::TDroitsFonctionnels d;
        tvl::LireDroitsGroupeCourant(d);
        changer(d);
        tvl::EnregistrerDroitsGroupeCourant(d);
    };
}

// For a GroupeEssai: those rights unticked in the group.
inline std::function<void()> SansDroits(std::vector<tvl::Droit> liste) {
    return ChangerDroits([liste](tvl::TDroitsFonctionnels& d) {
        for (tvl::Droit r : liste) d[r] = 0;
    });
}
inline std::function<void()> SansDroits(std::initializer_list<tvl::Droit> retires) { return SansDroits(std::vector<tvl::Droit>(retires)); }

// For a GroupeEssai: those rights ticked in the group, and no other.
inline std::function<void()> SeulsDroits(std::vector<tvl::Droit> liste) {
    return ChangerDroits([liste](tvl::TDroitsFonctionnels& d) {
        d.Droits.fill(0);
        for (tvl::Droit g : liste) d[g] = 1;
    });
}
inline std::function<void()> SeulsDroits(std::initializer_list<tvl::Droit> gardes) { return SeulsDroits(std::vector<tvl::Droit>(gardes)); }

// A window answered once that is still open, its result unset, refused what was typed: its Cancel
// clicked, so that the login fails instead of waiting for a second answer that never comes.
inline bool AnnulerSiRefusee(tvl::vcl::TForm* fiche, tvl::TVyxSpeedButton* annuler) {
    if (!fiche->property("essaiRepondu").toBool() || fiche->ModalResult() != tvl::vcl::mrNone) return false;
    QTest::mouseClick(annuler, Qt::LeftButton);
    return true;
}

// Types the login and the password into the login window when it shows, then clicks OK.
class RepondreConnexion {
public:
    explicit RepondreConnexion(CompteEssai compte) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this, compte] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* fiche = dynamic_cast<tvl::TFicheConnexion*>(w);
                if (!fiche || !fiche->isVisible()) continue;
                if (AnnulerSiRefusee(fiche, fiche->BtnCancel)) ++refus;
                if (fiche->property("essaiRepondu").toBool()) continue;
                fiche->setProperty("essaiRepondu", true);
                ++fenetres;
                fiche->UserName->clear();
                QTest::keyClicks(fiche->UserName, QString::fromLatin1(compte.Login).toLower());
                QTest::keyClick(fiche->UserName, Qt::Key_Tab);
                QTest::keyClicks(fiche->Password, QString::fromLatin1(compte.MotDePasse).toLower());
                QTest::keyClick(fiche->Password, Qt::Key_Return);
            }
        });
        minuteur_.start(5);
    }
    int fenetres = 0, refus = 0;

private:
    QTimer minuteur_;
};

// Logs users in for one test through the windows and puts the state of before back when it goes.
class ConnexionEssai : public ConnexionDonnees {
public:
    using ConnexionDonnees::ConnexionDonnees;

    // The start-up login: the profiles file read, the window answered with that account. The access
    // mode starts as the program starts it, in modification, for the login to lower. `demarrage` is
    // the program's routine that shows the window: the login alone, or a shell's start-up that goes
    // on to choose the access mode from its command line.
    bool Connecter(CompteEssai compte, const std::function<bool()>& demarrage = [] { return tvl::ConnecterAuDemarrage(); }) {
        if (const std::string bloque = EtatBloquant(); !bloque.empty()) {
            ADD_FAILURE() << "the login of " << compte.Login << " cannot start: " << bloque;
            return false;
        }
        RepondreConnexion r(compte);
        const bool ok = Redemarrer(demarrage);
        if (ok && r.fenetres == 1 && tvl::CodeUtilisateurCourant == compte.Login) return true;
        ADD_FAILURE() << "the login of " << compte.Login << " failed: start-up " << (ok ? "done" : "refused") << ", "
                      << r.fenetres << " login window(s) answered, " << r.refus << " refusal(s), user now \""
                      << tvl::CodeUtilisateurCourant << "\"";
        return false;
    }
    // What an earlier test left that stands in a login's way: a login or password window still shown
    // (it would be answered in place of the new one), a modal window or a popup still up, an update
    // bracket never closed. Empty when nothing does.
    static std::string EtatBloquant() {
        std::string etat;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (dynamic_cast<tvl::TFicheConnexion*>(w) || dynamic_cast<tvl::TFicheMotDePasse*>(w))
                etat += std::string("a login window left open (") + w->metaObject()->className() + "); ";
        }
        if (QWidget* m = QApplication::activeModalWidget())
            etat += std::string("a modal window still up (") + m->metaObject()->className() + " " + m->objectName().toStdString() + "); ";
        if (QWidget* p = QApplication::activePopupWidget())
            etat += std::string("a popup still up (") + p->metaObject()->className() + "); ";
        if (tvl::ProfondeurVerrou != 0) etat += "an update bracket still open, depth " + std::to_string(tvl::ProfondeurVerrou) + "; ";
        return etat;
    }
    // The program's start-up run as at a new start, whatever windows it shows answered by the caller.
    bool Redemarrer(const std::function<bool()>& demarrage) {
        tvl::FermerFichierProfils();
        tvl::ReinitialiserProfesseurConnecte();
        tvl::IdentProfesseurConnecte = 0; // seam: the login fixture leaves the state of a new process
        tvl::ModeAcces = tvl::kAccesModification; // seam: the login fixture leaves the state of a new process
        return demarrage();
    }
    // A teacher of the open base: the teacher's entry chosen in the first window (the guest logs in),
    // then his name and his password typed in the teacher's window.
    bool ConnecterProfesseur(const char* nom, const char* motDePasse) {
        if (!Relire()) return false;
        int fenetres = 0;
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* f = dynamic_cast<tvl::TFicheMotDePasse*>(w);
                if (!f || !f->isVisible()) continue;
                AnnulerSiRefusee(f, f->BtnCancel);
                if (f->property("essaiRepondu").toBool()) continue;
                f->setProperty("essaiRepondu", true);
                ++fenetres;
                if (f->Mode == tvl::mmChoixEntree) {
                    // on its round: the rest of its width takes no click
                    QTest::mouseClick(f->RadioEnseignant, Qt::LeftButton, {}, QPoint(8, f->RadioEnseignant->height() / 2));
                } else {
                    QTest::keyClicks(f->UserName, QString::fromLatin1(nom));
                    QTest::keyClick(f->UserName, Qt::Key_Return);
                    QTest::keyClicks(f->Password, QString::fromLatin1(motDePasse));
                }
                QTest::mouseClick(f->BtnOk, Qt::LeftButton);
            }
        });
        minuteur.start(5);
        const bool ok = tvl::ChoisirModeEntree() && tvl::SaisirMotDePasseConnexion();
        return ok && fenetres == 2 && tvl::ProfesseurConnecte > 1;
    }
};

// The rights as the program has them, for the guard's life.
class DroitsDuProgramme {
public:
    DroitsDuProgramme() {
        for (const tvl::Module& m : tvl::ModulesAdmin())
            if (std::string(m.nom) == "DroitsFonctionnels") m.initialiser();
    }

private:
    GardeCrochet<tvl::AdministrationPourEcrans> ecrans_{tvl::AdministrationEcrans};
    GardeCrochet<tvl::AdministrationPourDonnees> donnees_{tvl::AdministrationDonnees};
    GardeCrochet<tvl::TFonctionnalitesModeConsultation> fonctionnalites_{tvl::FonctionnalitesConsultationCourantes};
    GardeCrochet<tvl::ReglagesDroits> reglages_{tvl::ReglagesAccesDroits};
};

} // namespace essai
