/*
 * Creates one punishment per selected pupil through a dialog built on the shared discipline
 * creation form, which a descriptor table adapts to punishments. The nature picked drives the
 * rest: it decides whether the bottom row offers start hours, durations or nothing, and the form
 * is resized to match. On validation the row's index, not its text, is turned back into a place or
 * a number of minutes, so the filling of the combo and the creation must keep the same numbering.
 * Record numbers are returned pupil by pupil to the shared code.
 */
#include "schoollife/discipline/CreationPunition.h"

#include <QComboBox>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "basefile/FamillesTables.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/CreationDiscipline.h"
#include "schoollife/discipline/ListesCreationDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {

using namespace vcl;

namespace {

TFicheCreationPunition* ficheCreationPunition = nullptr;

constexpr int kHauteurListesCreationPunition = 260;
constexpr int kHauteurHeureCreationPunition = 34;
// Durations go in half-hour steps, so ten entries run from 30 to 300 minutes.
constexpr int kNombreDureesCreationPunition = 10;

// The rights are wrapped in plain functions so that the descriptor can hold them and have them
// evaluated at each call.
bool DroitNaturesCreationPunition() { return AdministrationEcrans.AutoriseParametrerPunitions(); }
bool DroitMotifsCreationPunition() { return AdministrationEcrans.AutoriseCreationMotifPunition(); }
bool DroitSaisieCreationPunition() { return AdministrationEcrans.AutoriseSaisiePunition(); }
std::vector<uint32_t> NaturesCreationPunition() {
    return NumerosDansIndex(UniteNaturesPunition(), UniteNaturesPunition().Description().IndexNom);
}
// A nature that cannot be read gives an empty name.
std::string NomNatureCreationPunition(uint32_t nature) {
    const auto r = LireEnregistrement<NaturePunition>(nature);
    return r ? r->Nom.Texte() : std::string();
}

// The fields are filled by position, so their order must follow the structure's. The three rights
// functions share one signature: swapping two of them would still compile.
const DescripteurCreationDiscipline kDescripteurCreationPunition{
    "FicheCreationPunition",
    "EcnCreationPunitionTitre",
    "LabelDate",
    "EcnCreationPunitionDateDeLaPunition",
    200,
    "PanelPunitions",
    "TitrePunitions",
    "EcnCreationPunitionChoisissezLaPunition",
    "ListePunition",
    "PanelMotifs",
    "TitreMotifs",
    "EcnCreationPunitionChoisissezLeMotif",
    0,
    true,
    true,
    2,
    DroitNaturesCreationPunition,
    DroitMotifsCreationPunition,
    DroitSaisieCreationPunition,
    NaturesCreationPunition,
    NomNatureCreationPunition,
    PositionLignePunition,
};

} // namespace

TFicheCreationPunition::TFicheCreationPunition(QWidget* owner) : TFicheCreationDiscipline(kDescripteurCreationPunition, owner) {
    // Another name for the base form's label, not a second widget; the same holds for the nature
    // panel, title and list below.
    LabelDate = EtiquetteDate;

    PanelHeureExlcusion = PanneauCreationDiscipline(this, "PanelHeureExlcusion", TAlign::alBottom);
    PanelHeureExlcusion->SetHeight(kHauteurHeureCreationPunition);
    LabelHeure = vcl::Child<TLabel>(PanelHeureExlcusion, "LabelHeure");
    LabelHeure->Font().SetStyle(fsBold);
    LabelHeure->SetBounds(8, 9, 220, 18);
    CBHeureExclusion = vcl::Child<QComboBox>(PanelHeureExlcusion, "CBHeureExclusion");
    CBHeureExclusion->setGeometry(230, 5, 120, 24);
    // No nature is chosen at opening, so the row starts hidden and takes no height.
    PanelHeureExlcusion->Hide();

    // The nature widgets are aliased and sized only after this call.
    PoserListes();
    PanelListes->SetHeight(kHauteurListesCreationPunition);
    PanelPunitions = PanelNatures;
    PanelPunitions->SetWidth(Width() / 2 - 8);
    TitrePunitions = TitreNatures;
    ListePunition = ListeNatures;

    Compter();
    Disposer();
    MettreAJourValider();
}

void TFicheCreationPunition::Disposer() {
    // isVisibleTo(this) is used because isVisible() is false for every child until the form itself
    // is shown, and this also runs from the constructor.
    const int hauteur = PanelTitreDate->Height() + kHauteurListesCreationPunition +
                        (PanelHeureExlcusion->isVisibleTo(this) ? PanelHeureExlcusion->Height() : 0) + PanelBoutons->Height() + 3;
    SetClientHeight(hauteur);
    PanelPunitions->SetWidth(Width() / 2 - 8);
    // The columns are fitted last, from the list widths that follow the new panel widths.
    AjusterColonne(ListePunition, ListePunition->Width() - 4, ListePunition->HauteurClient());
    AjusterColonne(ListeMotifSanction, ListeMotifSanction->Width() - 5, ListeMotifSanction->HauteurClient());
}

// Changing the nature drops the motifs already picked and refills the combo from scratch. With no
// nature, or with a homework, the row is hidden and the combo stays empty.
void TFicheCreationPunition::ListePunitionSurSelection() {
    const uint32_t nature = NatureChoisie();
    ListeMotifSanction->ViderSelection();
    ListeMotifSanction->Invalidate();
    const uint8_t genre = nature ? NaturePunitionGenreDe(nature) : kGenrePunitionAutre;
    const bool combo = nature != 0 && genre != kGenrePunitionDevoir;
    CBHeureExclusion->clear();
    if (combo && genre == kGenrePunitionExclusion) {
        LabelHeure->SetCaption(TraduireCle("EcnCreationPunitionHeureExclusion"));
        // Entry n is place n of the day, counted from 0; the creation adds that index to the
        // date's place.
        for (int32_t place = 0; place < PlacesParJourGrille(); ++place) {
            std::string texte;
            RecupererLibelleHeureDebut(place, texte);
            CBHeureExclusion->addItem(AnsiToQString(texte));
        }
        CBHeureExclusion->setCurrentIndex(CBHeureExclusion->count() > 0 ? 0 : -1);
    } else if (combo) {
        LabelHeure->SetCaption(TraduireCle("EcnCreationPunitionDureePunition"));
        // Entry index i - 1 stands for i * 30 minutes: the third entry, index 2, reads 90 minutes.
        for (int i = 1; i <= kNombreDureesCreationPunition; ++i) {
            std::string texte;
            FormaterDureeDeMinutes(i * 30, texte);
            CBHeureExclusion->addItem(AnsiToQString(texte));
        }
        // Unlike the exclusion hour, no duration is preselected; index -1 means that none was
        // given.
        CBHeureExclusion->setCurrentIndex(-1);
    }
    // above the buttons: the bottom panels are stacked from their lower edges
    if (combo) PanelHeureExlcusion->SetTop(PanelBoutons->Top() - PanelHeureExlcusion->Height());
    // Visibility must be set before Disposer, which counts this panel's height only when it is
    // shown.
    PanelHeureExlcusion->SetVisible(combo);
    Disposer();
    MettreAJourValider();
}

// Does nothing without a table or a nature. Nature, motif and combo index are read once and apply
// to every pupil.
void TFicheCreationPunition::CreerPunitions(std::vector<uint32_t>& lignes) {
    TTableStockage* tp = UnitePunitions().Table();
    const uint32_t nature = NatureChoisie();
    if (!tp || nature == 0) return;
    // These objects live until the method ends, so they span the whole creation loop, which moves
    // through these tables.
    TPositionSauvee natures(UniteNaturesPunition().Table()), objets(UniteObjetsDossier().Table()), eleves(UniteEleves().Table()),
        classes(UniteClasses().Table()), punitions(tp);
    const uint8_t genre = NaturePunitionGenreDe(nature);
    const uint32_t motif = MotifChoisi();
    const int item = genre == kGenrePunitionDevoir ? -1 : CBHeureExclusion->currentIndex();
    CreerPourChaqueEleve(lignes, [&](uint32_t eleve, uint32_t classe) -> uint32_t {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = nature;
        r.ObjetDossier = motif;
        r.DateDemande = DateDemande;
        // Index 2 gives (2 + 1) * 30 = 90 minutes. With no entry chosen, the duration keeps the
        // value set by PunitionVider.
        if (genre != kGenrePunitionExclusion && genre != kGenrePunitionDevoir && item >= 0) r.Duree = (item + 1) * 30;
        // If the date falls on place 120 and index 3 is chosen, the exclusion is at place 123. An
        // empty combo counts as index 0.
        if (genre == kGenrePunitionExclusion) r.PlaceExclusion = int32_t(ConvertirDateEnPlace(DateDemande)) + std::max(item, 0);
        if (ModeEnseignant()) r.ProfesseurDemandeur = ProfesseurConnecte;
        // A pupil already excluded at that place is reported by name and gets 0 as number; the
        // test comes before PunitionCreer, so nothing is written for him.
        if (genre == kGenrePunitionExclusion &&
            SurEnregistrement(UniteEleves(), eleve, [&] { return EleveExclusionAPlace(uint32_t(r.PlaceExclusion)); })) {
            std::string nom;
            FormaterNomEleve(eleve, 2, nom);
            AfficherMessage(true, FormaterTexte(TraduireCle("EcnCreationPunitionExclusionDejaExistante"), {nom}), "", gmSimple, mbOK);
            return 0;
        }
        if (!PunitionCreer(r, true)) return 0;
        // The number is taken from the table's current record, so it must be read right after the
        // creation, before the line is added.
        const uint32_t numero = NumeroCourant(UnitePunitions());
        AjouterLignePunition(nullptr, classe);
        return numero;
    });
}

// False when the shared run returns a negative value. The callback returns 0 whatever was created,
// so the outcome per pupil is to be read in lignes.
bool CreerPunitionsElevesSelectionnes(uint32_t eleves, std::vector<uint32_t>& lignes) {
    return ExecuterCreationDiscipline(ficheCreationPunition, kDescripteurCreationPunition, eleves, lignes, [&](TFicheCreationPunition& f) {
               f.CreerPunitions(lignes);
               return 0;
           }) >= 0;
}

} // namespace tvl
