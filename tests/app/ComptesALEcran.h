#pragma once
// Users made as the supervisor makes them, on the users screen: a group created with its button and
// its name typed, its user's login, name and password typed in the group's row, then boxes of the
// group's rights pages clicked; the profiles file the screen writes is what the login reads after.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "../dialogs/RepondeurSaisie.h"
#include "GardeCrochet.h"
#include "ComptesEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "admin/MotDePasse.h"
#include "admin/users/AdministrationUtilisateurs.h"
#include "admin/users/PanelAutorisations.h"
#include "controls/VclBtns.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace essai_comptes {

// A box of a rights page, by the page's and the box's object names, and the right it must leave
// unticked once clicked.
struct DroitDecoche {
    const char* Page;
    const char* Case;
    tvl::Droit Droit;
};

// A user typed on the screen; with no group name he goes to the administrators' group, else to a
// new modification group of that name (a consultation group, made by the lower list's button, when
// `Consultation`), whose boxes given are clicked (each must leave its right off) while the rights in
// `gardes` stay on.
struct CompteALEcran {
    ::essai::CompteEssai Compte;
    const char* Nom;
    const char* Groupe = nullptr;
    std::vector<DroitDecoche> Decoches = {};
    std::vector<tvl::Droit> Gardes = {};
    bool Consultation = false;
};

// Each of those users read back from the profiles file as the login reads it: under his code, with
// his name, the password he typed (the login window reads it in capitals) and his group. The screen
// takes codes of two letters only and refuses a third with its message: a user given three is
// missing here, instead of a login that waits for a window nobody answers.
inline bool ComptesDansFichierProfils(const std::string& chemin, const std::vector<CompteALEcran>& comptes) {
    using namespace tvl;
    QFile fichier(QString::fromStdString(chemin));
    if (!fichier.open(QIODevice::ReadOnly)) return false;
    const QByteArray octets = fichier.readAll();
    if (!LireBaseUtilisateursOctets(reinterpret_cast<const uint8_t*>(octets.constData()), size_t(octets.size()), nullptr)) return false;
    bool tous = true;
    for (const CompteALEcran& c : comptes) {
        const std::string groupe = c.Groupe ? c.Groupe : TraduireCle("GroupeUtilisateursAdministration");
        tous = tous && ChercherUtilisateurParCode(c.Compte.Login) && UtilisateurCourant().Login.Texte() == c.Compte.Login &&
               UtilisateurCourant().Nom.Texte() == c.Nom &&
               VerifierMotDePasse(QString::fromLatin1(c.Compte.MotDePasse).toUpper().toStdString(), UtilisateurCourant().MotDePasse.Texte()) &&
               ChercherGroupeDeUtilisateur(UtilisateurCourant().Ident, ChercherIdentProfilServeur(kProfilBidon)) &&
               GroupeUtilisateursCourant().Nom.Texte() == groupe;
    }
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    return tous;
}

// The screen opened on a profiles file of the supervisor alone (password CHEF), those users made,
// the screen closed: False when a step did not take or a user is not in the file as typed.
inline bool ComptesFaitsALEcran(const std::string& chemin, const std::vector<CompteALEcran>& comptes) {
    using namespace tvl;
    ::essai::GardeCrochet<std::string> garde{CheminFichierProfils};
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return int(vcl::mrOk); };
    CheminFichierProfils = chemin;
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    ChercherUtilisateurParCode(kCodeSuperviseur);
    ChangerMotDePasseUtilisateur(TMotDePasse::Coder(::essai::kSuperviseur.MotDePasse, {}), true);
    // Replaced, not written over: a write merges the groups and users of the file there, whose
    // names the screen would then refuse to make again.
    FermerFichierProfils();
    {
        const std::string octets = EcrireBaseUtilisateursOctets();
        QFile seul(QString::fromStdString(chemin));
        if (!seul.open(QIODevice::WriteOnly | QIODevice::Truncate) || seul.write(octets.data(), qint64(octets.size())) != qint64(octets.size()))
            return false;
    }
    bool fait = false;
    test::Repondeur<TFicheAdministrationUtilisateurs> ecran([&](TFicheAdministrationUtilisateurs* f) {
        const auto cliquer = [](int colonne, int ligne, TListeGroupesAdministration* l) {
            vcl::TRect r;
            l->RectangleCellule(colonne, ligne + l->FixedRows() - 1, r);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
        };
        uint32_t administrateurs = 0;
        {
            TPositionSauvee p(BaseUtilisateurs.Groupes);
            if (ChercherGroupeUtilisateursParNom(TraduireCle("GroupeUtilisateursAdministration")))
                administrateurs = StockageNumeroRecordCourant(BaseUtilisateurs.Groupes);
        }
        bool tous = administrateurs != 0;
        for (const CompteALEcran& c : comptes) {
            if (!tous) break;
            uint32_t groupe = administrateurs;
            if (c.Groupe) {
                test::RepondeurSaisie s({c.Groupe});
                QTest::mouseClick(c.Consultation ? f->BtnGroupesConsult : f->BtnGroupesModif, Qt::LeftButton);
                groupe = f->Selection.NumeroGroupe;
            }
            {
                test::RepondeurSaisie s({QString::fromLatin1(c.Compte.Login).toLower().toStdString(), c.Nom,
                                         QString::fromLatin1(c.Compte.MotDePasse).toLower().toStdString()});
                cliquer(0, f->LigneDuGroupe(groupe), f->ListeDuGroupe(groupe));
            }
            if (c.Decoches.empty()) continue;
            // the group's row chosen, then each page among the categories and its box
            cliquer(1, f->LigneDuGroupe(groupe), f->ListeDuGroupe(groupe));
            TPanelAutorisations* droits = f->PanelAutorisations;
            TVyxStringList* categories = droits->ListeCategories();
            for (const DroitDecoche& d : c.Decoches) {
                for (int rangee = categories->FixedRows(); rangee < categories->RowCount(); ++rangee) {
                    if (droits->PageAffichee() && droits->PageAffichee()->objectName() == d.Page) break;
                    vcl::TRect r;
                    categories->RectangleCellule(0, rangee, r);
                    QTest::mouseClick(categories->Client(), Qt::LeftButton, {}, QPoint(r.Left + 4, (r.Top + r.Bottom) / 2));
                }
                TVyxSpeedButton* b = droits->Case(d.Case);
                if (b && b->isVisible()) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, 11));
            }
            tous = f->Selection.NumeroGroupe == groupe;
            for (const DroitDecoche& d : c.Decoches) tous = tous && droits->DroitsEdites()[d.Droit] == 0;
            for (tvl::Droit g : c.Gardes) tous = tous && droits->DroitsEdites()[g] == 1;
        }
        fait = tous;
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    OuvrirAdministrationUtilisateurs(true);
    FermerFichierProfils();
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    return fait && ComptesDansFichierProfils(chemin, comptes);
}

} // namespace essai_comptes
