#pragma once
// The pupil-files view docked in a bare host window over the timetable test base: the globals it
// leaves behind put back, the main window's layout it reads, no pupil chosen at the start or after.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "GardeCrochet.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/PanelEleves.h"
#include "marks/ConnexionNotes.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/EssaiCours.h"

namespace essai {

class EssaiVueDossierEleve : public EssaiEmploiDuTemps {
protected:
    ConnexionNotes connexion;
    // the counts of the last pupils counted and the selected file outlive a test
    GardeCrochet<std::array<int32_t, tvl::kNombreCompteursDossier>> compteurs_{tvl::CompteursEvenements};
    GardeCrochet<std::array<int32_t, tvl::kNombreCompteursDossier>> moyennes_{tvl::MoyennesEvenementsClasse};
    GardeCrochet<uint32_t> dossierSelectionne_{tvl::DossierSelectionne};
    GardeCrochet<tvl::TProcAfficherMessage> messages_{tvl::ProcAfficherMessage};
    GardeCrochet<tvl::TDispositionFenetrePrincipale*> disposition_{tvl::DispositionFenetrePrincipale};
    tvl::TDispositionFenetrePrincipale disposition;
    std::unique_ptr<QWidget> hote;

    void DisposerCommeLaFenetre() {
        tvl::DispositionFenetrePrincipale = &disposition;
        disposition.ClasseLargeur = 5;
    }
    void AucunEleveChoisi() {
        tvl::SelectionRessources.Reinitialiser();
        tvl::SelectionRessources.Genre = tvl::kVueRessourceEleves;
        tvl::ElevesCourants().clear();
    }
    void TearDown() override {
        FermerVue();
        tvl::SelectionRessources.Reinitialiser();
        tvl::ElevesCourants().clear();
        EssaiEmploiDuTemps::TearDown();
    }
    void FermerVue() {
        tvl::MasquerDossiersEleve();
        hote.reset();
        tvl::LibererFichesOuvertes();
    }
    // The view docked again for these pupils; the host window, made at the first call, keeps its size.
    tvl::TFicheAffichageInfosEleveDossier* VuePour(const std::vector<uint32_t>& eleves, int largeur = 900, int hauteur = 420) {
        tvl::ElevesCourants() = eleves;
        if (!hote) {
            hote = std::make_unique<QWidget>();
            hote->resize(largeur, hauteur);
            hote->show();
        }
        tvl::MasquerDossiersEleve();
        tvl::AfficherDossiersEleve(hote.get());
        QApplication::processEvents();
        return tvl::FicheDossiersEleve();
    }
};

} // namespace essai
