#pragma once
// What the mail-merge launch's tests share: a base of their own in a temporary folder, with the
// letters' folders, the letter counter's slots, the default follow-up actions, the rows table and a
// fortnight of lessons; the templates and the ticked absences they make.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>
#include <string>

#include "admin/parameters/Parametres.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/mailmerge/ChoixPublipostage.h"
#include "controls/AdministrationPourEcrans.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiQuinzaine.h"
#include "tables/EssaiTables.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"

namespace tvl::essai_lancement {

using QZ = essai::Quinzaine;

inline uint32_t DernierCree(TUniteTable& unite) { return StockageNumeroRecordCourant(unite.Table()); }

class BaseLancementEssai : public ::testing::Test {
protected:
    void PreparerLancement() {
        essai::PreparerBase();
        DefinirTables();
        quinzaine.emplace();
        cheminAvant_ = CheminBase;
        CheminBase = dossier_.filePath("Ecole.TVL").toStdString();
        ASSERT_TRUE(InitialiserDossiersCourrier());
        AdministrationEcrans.NumeroCourrier = NumeroCourrier;
        AdministrationEcrans.TirerNumeroCourrier = parametres::TirerNumeroCourrier;
        ActionsDeSuiviCreerParDefaut();
        InitialiserLignesPublipostage();
        PublipostageDefinirTable();
        LettreTypeUnique = false;
        LettreTypeParDefaut = 0;
        AppelDepuisPublipostage = true;
        pdf_ = dossier_.filePath("lettres.pdf").toStdString();
    }
    void RendreLancement() {
        AppelDepuisPublipostage = false;
        GenresPublipostage = kFiltrePublipostageAbsences;
        LettreTypeUnique = false;
        LettreTypeParDefaut = 0;
        essai::EffacerReglagesCourrier();
        FinaliserLignesPublipostage();
        CheminBase = cheminAvant_;
        quinzaine.reset();
        essai::RendreBase();
    }

    static uint32_t CreerModele(const std::string& libelle, uint32_t suivante, int32_t delai, const std::string& texte,
                                uint8_t categorie = 1) {
        TTvlCourrier c;
        c.Entete.LibelleLettreType = libelle;
        c.Entete.Categorie = categorie;
        c.DefinirRtf("{\\rtf1\\ansi " + texte + "}");
        std::string nom = ".COU";
        EXPECT_TRUE(c.Sauver(nom, 255)) << c.DerniereErreur();
        EXPECT_TRUE(CreerLettreType(libelle, categorie, suivante, delai, nom, 0, true, false));
        return DernierCree(UniteLettresTypes());
    }
    // A pupil "Noa" of that name in that guardians record.
    static uint32_t CreerEleve(const char* nom, uint32_t famille) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter("Noa");
        e.Responsables = famille;
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return DernierCree(UniteEleves());
    }
    // A morning absence of that day under the template (0 none), ticked for a letter, due at
    // `echeance` when given, and shown as a row.
    static uint32_t Cocher(uint32_t eleve, int jour, uint32_t modele, double echeance = 0) {
        EXPECT_TRUE(AbsenceCreer(eleve, 0, QZ::Place(jour, 0), QZ::Place(jour, 1), 0));
        const uint32_t a = DernierCree(UniteAbsences());
        if (modele) {
            EXPECT_TRUE(AbsenceModifierLettreType(modele));
        }
        EXPECT_TRUE(AbsenceModifierSelection(true));
        if (echeance != 0) {
            EXPECT_TRUE(AbsenceModifierDateEcheance(echeance));
        }
        SurEleve(eleve, [&] { PublipostageAjouterEvenement(a, true, QZ::Jour(30)); });
        return a;
    }

    QTemporaryDir dossier_;
    std::string cheminAvant_, pdf_;
    std::optional<QZ> quinzaine;
};

} // namespace tvl::essai_lancement
