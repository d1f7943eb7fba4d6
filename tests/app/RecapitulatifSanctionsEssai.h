#pragma once
// The punishment and sanction recap page in the real program on the demonstration base: every pupil
// given two punishments and every other one a sanction in the week the discipline tab opens on, the
// criteria as at program start before and after, the recap page reached by its tab and a pupil of
// the docked panel clicked, as a user does.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "PunitionsEssai.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/VieScolairePourEcrans.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/PanelEleves.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnEleve.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/LignesRecapitulatifSanctions.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/discipline/RecapitulatifSanctions.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/EnsembleDroits.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl::essai_demo {

class RecapitulatifSanctionsSurDemo : public PunitionsSurDemo {
public:
    ::essai::GardeCrochet<double> periodeDe_{PeriodeListesDisciplineDe}, periodeA_{PeriodeListesDisciplineA};
    ::essai::GardeCrochet<uint8_t> genre_{GenreRecapitulatifSanctions};
    ::essai::GardeCrochet<std::string> triPunitions_{ColonneTriPunitionsRecap}, triSanctions_{ColonneTriSanctionsRecap};
    // the pupil file's recap lists the general period's records: the chooser as at program start,
    // whatever period an earlier test left chosen
    ::essai::GardeCrochet<EtatAffichagePeriodes> periodes_{AffichagePeriodes};
    RecapitulatifSanctionsSurDemo() { AffichagePeriodes = EtatAffichagePeriodes{}; }
    // the criteria as at program start, before and after: the recap fills them from this base
    struct GardeCriteresNeufs {
        std::vector<uint32_t> classesMemorisees;
        GardeCriteresNeufs() {
            for (uint32_t i = 1; i <= SelectionClassesMemorisee.Nombre; ++i) classesMemorisees.push_back(SelectionClassesMemorisee[i]);
            Liberer();
        }
        ~GardeCriteresNeufs() {
            Liberer();
            LongSetVider(SelectionClassesMemorisee);
            for (uint32_t c : classesMemorisees) LongSetAjouter(c, SelectionClassesMemorisee);
        }
        static void Liberer() {
            for (CriteresPunition& c : CriteresPunitions) CriteresPunitionLiberer(c);
            CriteresSanctionsLiberer(CriteresSanctions);
        }
    } criteres_;

    std::vector<uint32_t> punitions_, sanctions_;

    // Each pupil two punishments, a detention on the week's Monday and community work on its
    // Wednesday; every other pupil a warning on the Tuesday; the base saved.
    void DonnerPunitionsEtSanctions() {
        PeriodeListesDisciplineDe = PeriodeListesDisciplineA = 0;
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        NaturesSanctionCreerParDefaut();
        uint32_t avertissement = 0;
        for (uint32_t n : NaturesSanctionNumeros())
            if (NatureSanctionDonnerGenre(n) == kSanctionAvertissement) avertissement = n;
        ASSERT_NE(avertissement, 0u);
        CriteresPunition semaine{};
        CriteresPunitionInitialiser(semaine, true);
        const double lundi = semaine.DemandeDe;
        CriteresPunitionLiberer(semaine);
        std::vector<uint32_t> eleves;
        ParcourirNumeros(UniteEleves().Table(), [&] {
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
            return false;
        });
        ASSERT_GT(eleves.size(), 10u);
        for (size_t i = 0; i < eleves.size(); ++i) {
            for (const auto& [genre, jour] : {std::pair{kGenrePunitionTIG, 2.0}, std::pair{kGenrePunitionRetenue, 0.0}}) {
                Punition r;
                PunitionVider(r);
                r.Eleve = eleves[i];
                r.Nature = NaturePunitionDeGenre(genre);
                r.DateDemande = lundi + jour;
                r.Duree = 60;
                ASSERT_TRUE(PunitionCreer(r, false));
                punitions_.push_back(StockageNumeroRecordCourant(UnitePunitions().Table()));
            }
            if (i % 2 != 0) continue;
            Sanction s;
            SanctionVider(s);
            s.Eleve = eleves[i];
            s.Nature = avertissement;
            s.Date = lundi + 1;
            ASSERT_TRUE(SanctionCreer(s));
            sanctions_.push_back(StockageNumeroRecordCourant(UniteSanctions().Table()));
        }
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    }

    // The discipline tab, then its recap page by the page's tab, as the user clicks them.
    bool AtteindreRecapitulatif() {
        if (!CliquerOnglet(kOngletSanctions)) return false;
        auto* onglets = f->findChild<TOngletsVeto*>("OngletSanction");
        if (!onglets || !onglets->isTabVisible(kPageRecapitulatifSanctions)) return false;
        QTabBar* barre = onglets->Barre();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kPageRecapitulatifSanctions).center());
        essai_coquille::TournerJusquAOisivete();
        return PageSanctionsCourante() == kPageRecapitulatifSanctions && RecapitulatifAffiche() && RecapPunitionSanctionAffichee();
    }

    // The pupil at that rank of the docked panel clicked, with Ctrl when asked.
    void CliquerEleve(int rang, bool ctrl) {
        ASSERT_NE(FicheListeElevesSelection, nullptr);
        TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
        ASSERT_TRUE(l->isVisible()) << "the pupil panel is docked in the recap page";
        ASSERT_LT(rang, l->Liste->RowCount() - l->Liste->FixedRows());
        vcl::TRect r;
        l->RectangleCellule(0, l->Liste->FixedRows() + rang, r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier,
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }

    template <class R>
    static uint32_t Compter(const std::vector<uint32_t>& records, uint32_t eleve) {
        uint32_t n = 0;
        for (uint32_t r : records)
            if (const auto lu = LireEnregistrement<R>(r); lu && lu->Eleve == eleve) ++n;
        return n;
    }
    static std::string T(const char* cle) { return TraduireCle(cle); }
    static std::string Titre() { return FicheRecapitulatif() ? FicheRecapitulatif()->PanelTitreRecapitulatif->Caption() : std::string(); }
};

} // namespace tvl::essai_demo
