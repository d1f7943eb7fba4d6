/*
 * Builds and runs the dialog that gives one sanction to each selected pupil, every sanction being
 * tied to a pupil file that carries its reason. The shared dialog takes its texts, rights and
 * natures from a constant descriptor, while the class adds the panel offering a single pupil's
 * existing files. Once the pupils are known, the file rows are collected, the form is laid out
 * from them and the validate button is refreshed, in that order. The rows in memory serve the list
 * painters, the ticking and the final creation alike. Creation then goes pupil by pupil, writing
 * sanction and file inside one table bracket before the display row is added.
 */
#include "schoollife/discipline/CreationSanction.h"

#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <optional>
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
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/CreationDiscipline.h"
#include "schoollife/discipline/ListesCreationDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

using namespace vcl;

namespace {

// Kept at file level rather than inside the call, so the pointer can still be set once a run has
// ended; test it before use.
TFicheCreationSanction* ficheCreationSanction = nullptr;

constexpr int kLargeurCreationSanction = 460;
constexpr int kHauteurListesCreationSanction = 260;
constexpr int kHauteurTitreCreationSanction = 20;
constexpr int kHauteurLabelDossierCreationSanction = 46;
constexpr int kHauteurChoixDossierCreationSanction = 44;
// Used to collect the files offered, to recheck the ticked file just before writing, and in the
// descriptor. The collection and the recheck must agree, or an offered file would be refused at
// creation.
constexpr uint8_t kCategorieComportementCreationSanction = 0;
// DT_VCENTER takes effect only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in
// a name from being drawn as an underline.
constexpr uint32_t kFormatCreationSanction = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// The rights are wrapped in plain functions so that the descriptor can hold them and they are
// asked when called, not when the constant is built.
bool DroitNaturesCreationSanction() { return AdministrationEcrans.AutoriseParametrerSanctions(); }
bool DroitSaisieCreationSanction() { return AdministrationEcrans.AutoriseSaisieSanction(); }
std::vector<uint32_t> NaturesCreationSanction() {
    return NumerosDansIndex(UniteNaturesSanction(), UniteNaturesSanction().Description().IndexNom);
}
// A nature that can no longer be read gives an empty name instead of failing.
std::string NomNatureCreationSanction(uint32_t nature) {
    const auto r = LireEnregistrement<NatureSanction>(nature);
    return r ? r->Libelle.Texte() : std::string();
}

// The values are matched by position, so two neighbouring texts or two rights functions swapped by
// mistake would still compile. The same descriptor goes to the constructor and to the run of the
// dialog.
const DescripteurCreationDiscipline kDescripteurCreationSanction{
    "FicheCreationSanction",
    "EcnCreationSanctionTitre",
    "Label1",
    "EcnCreationSanctionDateDeLaSanction",
    120,
    "PanelListeSanction",
    "TitreSanction",
    "EcnCreationSanctionChoisissezLaSanction",
    "ListeSanction",
    "PanelListeMotif",
    "TitreMotif",
    "EcnCreationSanctionChoisissezLeMotif",
    kCategorieComportementCreationSanction,
    false,
    false,
    1,
    DroitNaturesCreationSanction,
    DroitSaisieCreationSanction,
    DroitSaisieCreationSanction,
    NaturesCreationSanction,
    NomNatureCreationSanction,
    PositionLigneSanction,
};

// The returned painter owns its title: the text is moved into the closure because painting happens
// long after the translated string passed here is gone.
TDessinColonne TitreColonneCreationSanction(std::string texte) {
    return [texte = std::move(texte)](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        TCanvas& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        c.Font.SetColor(clBlack);
        c.Font.SetStyle(fsBold);
        DessinerTexteCellule(c, r, 2, 0, texte, kFormatCreationSanction);
    };
}

// Number 0 stands for no record and is not looked up; both that case and an unreadable record give
// an empty text, so the cell stays blank.
std::string LibelleObjetCreationSanction(uint32_t n) {
    const auto o = n ? LireEnregistrement<ObjetDossier>(n) : std::nullopt;
    return o ? o->Libelle.Texte() : std::string();
}
std::string NomLieuCreationSanction(uint32_t n) {
    const auto o = n ? LireEnregistrement<LieuDossier>(n) : std::nullopt;
    return o ? o->Nom.Texte() : std::string();
}
std::string NomActeurCreationSanction(uint32_t n) {
    const auto o = n ? LireEnregistrement<ActeurDossier>(n) : std::nullopt;
    return o ? o->Nom.Texte() : std::string();
}

// The sanction put in the pupil's ticked file, checked as it now stands (still his behaviour file,
// without a sanction), which takes the sanction's reason; none is left outside a file. The new
// sanction's number, 0 when none was made.
uint32_t CreerDansDossierCreationSanction(const Sanction& r, uint32_t dossier, uint32_t motif) {
    // This copy is taken before anything is written. It serves the ownership and category checks,
    // then the comparison of the file's present reason with the chosen one.
    const std::optional<Dossier> d = LireEnregistrement<Dossier>(dossier);
    if (!UniteSanctions().Table() || !d || d->Eleve != r.Eleve || d->Categorie != kCategorieComportementCreationSanction ||
        SurEnregistrement(UniteDossiers(), dossier, [] { return DossierContientSanction(); }))
        return 0;
    // The new sanction is the current record just after its creation, so its number is read at
    // once, before work on the files and their elements.
    if (!SanctionCreer(r)) return 0;
    const uint32_t sanction = NumeroCourant(UniteSanctions());
    bool range = false;
    // A file that already has the chosen reason is not rewritten; otherwise the element is created
    // only if the change of reason succeeds.
    if (SurEnregistrement(UniteDossiers(), dossier, [&] { return d->Objet == motif || DossierModifierObjet(motif); })) {
        ElementDossier e;
        ElementDossierVider(e);
        e.Dossier = dossier;
        e.Genre = kElementSanction;
        e.Enregistrement = sanction;
        range = ElementDossierCreer(e);
    }
    // Without its element the sanction would belong to no file, so it is destroyed again and the
    // caller gets 0, as for a refusal before any write.
    if (!range) SurEnregistrement(UniteSanctions(), sanction, [] { SanctionDetruire(); });
    return range ? sanction : 0;
}

} // namespace

// Builds the file panel, hidden until there are files to offer, then the shared lists, and last
// the columns and mouse handling of the file list. The named members for natures and reasons are
// second names for the base class's controls, so they are set only after PoserListes.
TFicheCreationSanction::TFicheCreationSanction(QWidget* owner) : TFicheCreationDiscipline(kDescripteurCreationSanction, owner) {
    Label1 = EtiquetteDate;

    PanelFondDossier = PanneauCreationDiscipline(this, "PanelFondDossier", TAlign::alBottom);
    TitreDossier = TitreCreationDiscipline(PanelFondDossier, "TitreDossier", "EcnCreationSanctionChoisissezLeDossier");
    LabelDossier = vcl::Child<TLabel>(PanelFondDossier, "LabelDossier");
    LabelDossier->SetWordWrap(true);
    LabelDossier->SetCaption(TraduireCle("EcnCreationSanctionExplicationDossier"));
    PanelChoixDossier = PanneauCreationDiscipline(PanelFondDossier, "PanelChoixDossier", TAlign::alNone);
    RBCreerDossier = vcl::Child<QRadioButton>(PanelChoixDossier, "RBCreerDossier");
    RBCreerDossier->setText(AnsiToQString(TraduireCle("EcnCreationSanctionCreerDossier")));
    RBCreerDossier->setGeometry(8, 2, 400, 20);
    RBCreerDossier->setChecked(true);
    RBDossierExistant = vcl::Child<QRadioButton>(PanelChoixDossier, "RBDossierExistant");
    RBDossierExistant->setText(AnsiToQString(TraduireCle("EcnCreationSanctionDossierExistant")));
    RBDossierExistant->setGeometry(8, 22, 480, 20);
    // QRadioButton emits clicked for a user's click but not for setChecked, so code that switches
    // the choice itself must call RBChoixDossierClick as well.
    for (QRadioButton* b : {RBCreerDossier, RBDossierExistant})
        QObject::connect(b, &QRadioButton::clicked, this, [this](bool) { RBChoixDossierClick(); });
    ListeDossier = vcl::Child<TVyxStringList>(PanelFondDossier, "ListeDossier");
    PanelFondDossier->Hide();

    PoserListes();
    PanelListeSanction = PanelNatures;
    TitreSanction = TitreNatures;
    ListeSanction = ListeNatures;
    PanelListeMotif = PanelMotifs;
    TitreMotif = TitreMotifs;

    // the files: a click on the tick column ticks, nothing else edits
    ListeDossier->SetFixedCols(0);
    ListeDossier->SetFixedRows(1);
    ListeDossier->SetVyxOptions(AvecModification);
    ListeDossier->SetCreateBitmap(TCreateBitmap::cbNone);
    ListeDossier->SetScrollBars(TScrollStyle::ssVertical);
    // The one image is captured by value in both the title and the cell painters, so it outlives
    // the constructor; QImage shares its pixels, which keeps the copies cheap.
    const QImage coche = DessinerImageCoche(QColor(0, 0, 0), 10);
    // Makes a cell painter for one text field of the file row, chosen by member pointer. The row
    // drawn is the one held in ligneDossier_, not the painter's own row argument, so the list's
    // row callbacks must have set it first.
    auto texte = [this](std::string LigneDossierCreationSanction::*champ) {
        return [this, champ](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState etat) {
            TCanvas& c = l->Canvas();
            PreparerCouleursCreationDiscipline(c, r, etat);
            // The bounds test matters because Dossiers can be emptied or refilled while
            // ligneDossier_ still holds an older row.
            if (ligneDossier_ >= 0 && ligneDossier_ < int(Dossiers.size()))
                DessinerTexteCellule(c, r, 2, 0, Dossiers[size_t(ligneDossier_)].*champ, kFormatCreationSanction);
        };
    };
    ListeDossier->AjouterColonne("ColCoche", 20, [coche](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
        TCanvas& c = l->Canvas();
        c.Brush.Color = l->FixedColor();
        c.FillRect(r);
        c.Draw(r.Left + (r.Width() - coche.width()) / 2, r.Top + (r.Height() - coche.height()) / 2, coche);
    }, nullptr, [this, coche](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState etat) {
        TCanvas& c = l->Canvas();
        PreparerCouleursCreationDiscipline(c, r, etat);
        if (ligneDossier_ >= 0 && ligneDossier_ < int(Dossiers.size()) && Dossiers[size_t(ligneDossier_)].Coche)
            c.Draw(r.Left + (r.Width() - coche.width()) / 2, r.Top + (r.Height() - coche.height()) / 2, coche);
    }, [this](TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
        // Validating the tick cell reverses the tick and goes no further. Grid rows count the
        // title: with one fixed row, grid row 1 is file 0.
        continuer = false;
        BasculerDossier(row - ListeDossier->FixedRows());
    }, "");
    ListeDossier->AjouterColonne("ColMotif", 100, TitreColonneCreationSanction(TraduireCle("EcnCreationSanctionColMotif")), nullptr,
                                 texte(&LigneDossierCreationSanction::Motif), nullptr, "");
    ListeDossier->AjouterColonne("ColDate", 58, TitreColonneCreationSanction(TraduireCle("EcnCreationSanctionColDate")), nullptr,
                                 [this](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState etat) {
                                     TCanvas& c = l->Canvas();
                                     PreparerCouleursCreationDiscipline(c, r, etat);
                                     if (ligneDossier_ >= 0 && ligneDossier_ < int(Dossiers.size()))
                                         DessinerTexteCellule(c, r, 2, 0,
                                                              FormaterDateHeure("dd/mm/yy", TDateTime(Dossiers[size_t(ligneDossier_)].Date)),
                                                              kFormatCreationSanction);
                                 },
                                 nullptr, "");
    ListeDossier->AjouterColonne("ColAgent", 90, TitreColonneCreationSanction(TraduireCle("EcnCreationSanctionColAgent")), nullptr,
                                 texte(&LigneDossierCreationSanction::Agent), nullptr, "");
    ListeDossier->AjouterColonne("ColLieu", 90, TitreColonneCreationSanction(TraduireCle("EcnCreationSanctionColLieu")), nullptr,
                                 texte(&LigneDossierCreationSanction::Lieu), nullptr, "");
    ListeDossier->AjouterColonne("ColVictime", 90, TitreColonneCreationSanction(TraduireCle("EcnCreationSanctionColVictime")), nullptr,
                                 texte(&LigneDossierCreationSanction::Victime), nullptr, "");
    ListeDossier->AjouterColonne("ColTemoin", 90, TitreColonneCreationSanction(TraduireCle("EcnCreationSanctionColTemoin")), nullptr,
                                 texte(&LigneDossierCreationSanction::Temoin), nullptr, "");
    for (const char* nom : {"ColMotif", "ColDate", "ColAgent", "ColLieu", "ColVictime", "ColTemoin"})
        ListeDossier->DefinirColonneNommeeEditable(nom, false);
    // Points the painters at the file for this grid row and tells whether there is one. With two
    // files, grid rows 1 and 2 give 0 and 1, while row 3 gives 2 and is refused.
    ListeDossier->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        ligneDossier_ = c.Y - ListeDossier->FixedRows();
        return ligneDossier_ >= 0 && ligneDossier_ < int(Dossiers.size());
    };
    // The same handler serves for advancing because the file is worked out from the coordinate
    // each time, not by stepping from the previous one.
    ListeDossier->SurAvancer = ListeDossier->SurAccederAuPremier;
    // The rows come from a vector in memory and these callbacks move no table cursor, so there is
    // nothing to save or restore.
    ListeDossier->SurSauverPointeurs = [](TObject*) {};
    ListeDossier->SurRestaurerPointeurs = [](TObject*) {};
    // the tick follows one click; the double click would reverse it at once
    ListeDossier->SurRequeteModification = [](TObject*, TListCoord) { return false; };
    ListeDossier->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        if (b != TMouseButton::mbLeft || (s & (ssShift | ssCtrl | ssAlt | ssDouble))) return;
        const TListCoord c = ListeDossier->CelluleSousSouris(x, y);
        // The title row and the space below the last row give no file, so clicks there are
        // ignored.
        if (c.Y < ListeDossier->FixedRows() || c.Y >= ListeDossier->RowCount()) return;
        // The cell's column counts from 0 and the column numbers from 1, hence the added 1. Only
        // the tick column, added first, reacts.
        if (ListeDossier->LireNumeroColonneAffichee(c.X + 1) != 1) return;
        BasculerDossier(c.Y - ListeDossier->FixedRows());
    };

    Compter();
    // Dossiers is still empty here, so this first layout leaves the file panel hidden;
    // ElevesPrepares lays the form out again once the pupils are known.
    Disposer();
    MettreAJourValider();
}

// Rebuilds the rows from scratch, which also drops earlier ticks. With no pupil, several pupils or
// no files table the list stays empty, and Disposer then hides the whole panel.
void TFicheCreationSanction::RemplirDossiers() {
    Dossiers.clear();
    TTableStockage* t = UniteDossiers().Table();
    if (ElevesClasses.size() != 1 || !t) return;
    struct Collecte {
        std::vector<LigneDossierCreationSanction>* V;
    } collecte{&Dossiers};
    // The callback captures nothing and receives the target vector through the untyped pointer, so
    // the Collecte object must live until the walk returns.
    EleveParcourirDossiersCategorie(
        ElevesClasses.front().first,
        [](void* p) {
            auto* c = static_cast<Collecte*>(p);
            // a file holds one sanction at most
            if (DossierContientSanction()) return false;
            const Dossier d = DossierCourant();
            LigneDossierCreationSanction l;
            l.Dossier = NumeroCourant(UniteDossiers());
            l.Position = PositionDansIndex(UniteDossiers(), l.Dossier, UniteDossiers().Description().IndexNom);
            l.Motif = LibelleObjetCreationSanction(d.Objet);
            // The agent is checked first, so a file whose agent no longer exists keeps an empty
            // name and is still offered.
            if (d.Agent && AgentExiste(d.Agent)) FormaterNomAgent(d.Agent, 2, false, false, l.Agent);
            l.Lieu = NomLieuCreationSanction(d.Lieu);
            l.Victime = NomActeurCreationSanction(d.Victime);
            l.Temoin = NomActeurCreationSanction(d.Temoin);
            l.Date = d.Date;
            c->V->push_back(std::move(l));
            // False is returned for files kept and files passed over alike, so the walk goes on to
            // the pupil's next file.
            return false;
        },
        kCategorieComportementCreationSanction, &collecte);
    // The walk's own order is not relied on: rows are put in the order of the files' index, using
    // the position read for each one.
    std::sort(Dossiers.begin(), Dossiers.end(), [](const auto& a, const auto& b) { return a.Position < b.Position; });
}

// Sizes the form around its contents, so it must run again whenever Dossiers changes. The file
// list is measured first because it can widen the form beyond its minimum of 460, and all the
// widths that follow derive from that result.
void TFicheCreationSanction::Disposer() {
    const bool dossiers = !Dossiers.empty();
    int largeurForme = kLargeurCreationSanction;
    if (dossiers) {
        ListeDossier->DefinirNombreLignes(int(Dossiers.size()), 0, 0);
        const int hauteurLigne = ListeDossier->DefaultRowHeight();
        // The height stops growing at nine rows, and both formulas meet there. With rows of 16
        // pixels, eight rows give 8 * 17 + 3 = 139, while nine or more give 16 * 9 + 12 = 156, the
        // same as 9 * 17 + 3.
        const int hauteurListe = ListeDossier->RowCount() > 8 ? hauteurLigne * 9 + 12 : ListeDossier->RowCount() * (hauteurLigne + 1) + 3;
        int largeurListe = ListeDossier->CalculerLargeurTotale() + 4;
        // Nine rows still fit in the capped height, so room for a scroll bar is added only from
        // the tenth.
        if (ListeDossier->RowCount() > 9) largeurListe += ListeDossier->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        largeurForme = std::max(kLargeurCreationSanction, largeurListe + 7);
        // y runs down inside the file panel: the label's band starts at 20, the two choices at 66
        // and the list at 110. The panel then ends 8 pixels below the list.
        int y = kHauteurTitreCreationSanction;
        LabelDossier->SetBounds(6, y + 2, largeurForme - 14, kHauteurLabelDossierCreationSanction - 4);
        y += kHauteurLabelDossierCreationSanction;
        PanelChoixDossier->SetBounds(0, y, largeurForme, kHauteurChoixDossierCreationSanction);
        y += kHauteurChoixDossierCreationSanction;
        ListeDossier->SetBounds(3, y, largeurListe, hauteurListe);
        PanelFondDossier->SetHeight(y + hauteurListe + 8);
        // The top depends on the panel's new height, so it is set after it, placing the panel
        // right above the buttons.
        PanelFondDossier->SetTop(PanelBoutons->Top() - PanelFondDossier->Height());
    }
    PanelFondDossier->SetVisible(dossiers);
    SetClientWidth(largeurForme);
    SetClientHeight(PanelTitreDate->Height() + kHauteurListesCreationSanction + (dossiers ? PanelFondDossier->Height() : 0) +
                    PanelBoutons->Height() + 6);
    // Both buttons are placed from the right edge. At width 460, cancel covers 270 to 355 and
    // validate 365 to 450, leaving 10 pixels between them and 10 at the edge.
    BtnAnnuler->SetBounds(largeurForme - 190, 8, 85, 26);
    BtnValider->SetBounds(largeurForme - 95, 8, 85, 26);
    PanelListeSanction->SetWidth(largeurForme / 2 - 4);
    // each list's one column 2 pixels narrower than the list, less the scroll bar when not all rows
    // show; sizes read from the panels: the lists take theirs only once the form is laid out
    const int hauteur = kHauteurListesCreationSanction - kHauteurTitreCreationSanction - 4;
    // At width 460 the nature panel takes 460 / 2 - 4 = 226, so its column is asked for 224 and
    // the reason column for 460 - 226 - 2 = 232. The height passed is 260 - 20 - 4 = 236.
    AjusterColonne(ListeSanction, PanelListeSanction->Width() - 2, hauteur);
    AjusterColonne(ListeMotifSanction, largeurForme - PanelListeSanction->Width() - 2, hauteur);
}

// The first ticked row answers for the list, which is enough because BasculerDossier clears the
// other ticks before setting one.
uint32_t TFicheCreationSanction::DossierCoche() const {
    for (const auto& d : Dossiers)
        if (d.Coche) return d.Dossier;
    return 0;
}

// A nature and a reason are both required, and choosing an existing file also requires a ticked
// one. Whatever changes one of these must call MettreAJourValider for the button to follow.
bool TFicheCreationSanction::PeutValider() const {
    return NatureChoisie() != 0 && MotifChoisi() != 0 && (RBCreerDossier->isChecked() || DossierCoche() != 0);
}

// Both radio buttons lead here, and either choice starts with no file ticked. Choosing the
// existing file therefore blocks validation until a row is ticked.
void TFicheCreationSanction::RBChoixDossierClick() {
    ListeDossier->ViderSelection();
    for (auto& d : Dossiers) d.Coche = false;
    ListeDossier->Invalidate();
    MettreAJourValider();
}

void TFicheCreationSanction::BasculerDossier(int ligne) {
    if (ligne < 0 || ligne >= int(Dossiers.size())) return;
    // The old state is read before the ticks are cleared, so clicking the ticked row unticks it
    // and leaves none, while clicking another row moves the tick there.
    const bool avant = Dossiers[size_t(ligne)].Coche;
    if (RBDossierExistant->isChecked()) {
        for (auto& d : Dossiers) d.Coche = false;
    } else {
        // Ticking a file while a new one was chosen switches the choice over. The handler is
        // called by hand and before the tick is set, since it clears every row.
        RBDossierExistant->setChecked(true);
        RBChoixDossierClick();
    }
    Dossiers[size_t(ligne)].Coche = !avant;
    ListeDossier->Invalidate();
    MettreAJourValider();
}

// The layout depends on how many files were found and the button on the ticks just reset, so the
// collection comes first.
void TFicheCreationSanction::ElevesPrepares() {
    RemplirDossiers();
    Disposer();
    MettreAJourValider();
}

// Checks the choices again before writing, then hands each pupil to CreerPourChaqueEleve. A
// missing table, nature, reason or required file gives 0 with nothing created.
int TFicheCreationSanction::CreerSanctions(std::vector<uint32_t>& lignes) {
    TTableStockage* ts = UniteSanctions().Table();
    const uint32_t nature = NatureChoisie(), motif = MotifChoisi();
    if (!ts || nature == 0 || motif == 0) return 0;
    // An existing file belongs to one pupil, so several pupils get new files whichever radio
    // button is checked, and the ticked file is then not even read.
    const bool nouveau = RBCreerDossier->isChecked() || ElevesClasses.size() > 1;
    const uint32_t dossier = nouveau ? 0 : DossierCoche();
    if (!nouveau && dossier == 0) return 0;
    TPositionSauvee natures(UniteNaturesSanction().Table()), objets(UniteObjetsDossier().Table()), eleves(UniteEleves().Table()),
        classes(UniteClasses().Table()), dossiers(UniteDossiers().Table()), sanctions(ts);
    return CreerPourChaqueEleve(lignes, [&](uint32_t eleve, uint32_t classe) -> uint32_t {
        Sanction r;
        SanctionVider(r);
        r.ObjetDossier = motif;
        r.Nature = nature;
        r.Eleve = eleve;
        r.Date = DateSanction;
        // Stays 0 when the creation is refused, and 0 is also what the callback returns for that
        // pupil.
        uint32_t numero = 0;
        {
            // one bracket for the sanction and its file: the other stations' changes come in first, so
            // that a file gone or given a sanction meanwhile is seen before anything is written, and
            // they see the sanction with its file or not at all
            TCrochetTable crochet;
            if (!nouveau)
                numero = CreerDansDossierCreationSanction(r, dossier, motif);
            else if (SanctionCreerDansDossier(r, motif))
                numero = NumeroCourant(UniteSanctions());
        }
        // the row is made from the sanction as it stands once the bracket is closed
        return SurEnregistrement(UniteSanctions(), numero, [&] { AjouterLigneSanction(nullptr, classe); }) ? numero : 0;
    });
}

bool CreerSanctionsElevesSelectionnes(uint32_t eleves, std::vector<uint32_t>& lignes) {
    const int creees = ExecuterCreationDiscipline(ficheCreationSanction, kDescripteurCreationSanction, eleves, lignes,
                                                  [&](TFicheCreationSanction& f) { return f.CreerSanctions(lignes); });
    // The file rows belong to the pupil of this run; they are dropped so that neither they nor
    // their ticks remain in the dialog.
    if (ficheCreationSanction) ficheCreationSanction->Dossiers.clear();
    return creees > 0;
}

} // namespace tvl
