/*
 * Shows a modal list of one pupil's subjects and moves each between the exam discipline and
 * another reference subject according to its tick. Opening sets MetaMatiere, then FormShow gathers
 * the rows from the pupil's services and builds the list's columns. The list draws from Lignes
 * through courante_, the row index that its walk handlers move, so painting and clicking share one
 * vector. Clicks change the ticks in memory; the subjects' records are written on validation,
 * which then has the exam sheet refreshed if it is on screen.
 */
#include "marks/examens/EcnAffectationMatiereBrevet.h"

#include <algorithm>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/VclDessin.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlService.h"

namespace tvl {

TFicheAffectationMatiereBrevet* FicheAffectationMatiereBrevet = nullptr;

namespace {

// Index of the subjects' table whose positions give the rows their display order.
constexpr uint32_t kIndexAffichageMatieres = 2;
constexpr int kLargeurCoche = 30, kLargeurMatiereEcnAffectationMatiereBrevet = 200;
constexpr int kGenreFicheBrevet = 1;

// Carried through the void* argument of the service walk: the discipline to compare with and the
// vector to fill.
struct CollecteAffectation {
    uint32_t MetaMatiere;
    std::vector<LigneAffectationMatiereBrevet>* Lignes;
};

// Called with a service current. It returns false on every path, so a service that is passed over
// does not end the walk.
bool AjouterMatiereDuService(void* p) {
    auto* c = static_cast<CollecteAffectation*>(p);
    const uint32_t matiere = ServiceDonnerMatiere();
    // A service without a subject gives no row, and neither does a subject whose record cannot be
    // read below.
    if (matiere == 0) return false;
    // a subject reached through several services is listed once
    for (const LigneAffectationMatiereBrevet& l : *c->Lignes)
        if (l.Matiere == matiere && l.Liste == 1) return false;
    const auto m = LireEnregistrement<Matiere>(matiere);
    if (!m) return false;
    LigneAffectationMatiereBrevet l;
    l.Matiere = matiere;
    // The box starts ticked when the subject already stands under the discipline, so validating
    // without a click moves no ticked subject.
    l.Coche = m->MetaMatiere == c->MetaMatiere;
    l.Position = StockagePositionDuRecord(UniteMatieres().Table(), matiere, kIndexAffichageMatieres);
    l.Libelle = m->Libelle.Texte();
    c->Lignes->push_back(l);
    return false;
}

} // namespace

TFicheAffectationMatiereBrevet::TFicheAffectationMatiereBrevet(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffectationMatiereBrevet");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    Position = vcl::TPosition::poMainFormCenter;
    auto panneau = [](QWidget* parent, const char* nom) {
        auto* p = new TVyxPanel(parent);
        p->setObjectName(nom);
        return p;
    };
    PanelAffectationMatiereBrevet = panneau(this, "PanelAffectationMatiereBrevet");
    PanelHaut = panneau(PanelAffectationMatiereBrevet, "PanelHaut");
    ListeQuatrieme = vcl::Child<TVyxStringList>(PanelHaut, "ListeQuatrieme");
    ListeQuatrieme->hide();
    ListeTroisieme = vcl::Child<TVyxStringList>(PanelHaut, "ListeTroisieme");
    PanelTitre = panneau(PanelAffectationMatiereBrevet, "PanelTitre");
    LabelTitre = vcl::Child<vcl::TLabel>(PanelTitre, "LabelTitre");
    LabelTitre->SetWordWrap(true);
    LabelTitre->SetCaption("Cochez les mati\xE8res \xE9quivalentes \xE0 la discipline brevet");
    PanelBoutons = panneau(PanelAffectationMatiereBrevet, "PanelBoutons");
    BoutonAnnuler = new TBoutonDialogue(PanelBoutons, true);
    BoutonAnnuler->setObjectName("BoutonAnnuler");
    BoutonAnnuler->SetCaption("Annuler");
    BoutonValider = new TBoutonDialogue(PanelBoutons, false);
    BoutonValider->setObjectName("BoutonValider");
    BoutonValider->SetCaption("Valider");
    BoutonAnnuler->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    BoutonValider->OnClick = [this](vcl::TObject*) {
        BoutonValiderClick();
        SetModalResult(vcl::mrOk);
    };
    OnShow = [this](vcl::TObject*) { FormShow(); };
    ImageCoche = DessinerImageCoche(QColor(0, 150, 0), 12);

    auto* l = ListeTroisieme;
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->HintCursor = 2;
    // Turns a grid row into an index of Lignes: the header rows are taken off and the rows of list
    // 0, which sort first, are skipped. With one header row and no list 0 row, grid row 1 gives 1
    // - 1 + 0 = 0. A false result means there is no row to draw.
    l->SurAccederAuPremier = [this](vcl::TObject*, TListCoord c) {
        courante_ = c.Y - ListeTroisieme->FixedRows() + nombreListe0();
        return courante_ >= 0 && courante_ < int(Lignes.size());
    };
    l->SurAvancer = [this](vcl::TObject*, TListCoord) {
        ++courante_;
        return courante_ >= 0 && courante_ < int(Lignes.size());
    };
    int sauvee = -1;
    l->SurSauverPointeurs = [this, sauvee](vcl::TObject*) mutable { sauvee = courante_; };
    l->SurRestaurerPointeurs = [this, sauvee](vcl::TObject*) mutable { courante_ = sauvee; };
    l->SurSelection = [this](vcl::TObject*) { ListeTroisiemeSurSelection(); };
}

// The global is cleared only if it still points at this form, so destroying one form cannot wipe
// the pointer to another.
TFicheAffectationMatiereBrevet::~TFicheAffectationMatiereBrevet() {
    if (FicheAffectationMatiereBrevet == this) FicheAffectationMatiereBrevet = nullptr;
}

// As the sort puts list 0 first, this count is also the index of the first row of list 1, and it
// serves as that offset in the drawing and selection code.
int TFicheAffectationMatiereBrevet::nombreListe0() const {
    return int(std::count_if(Lignes.begin(), Lignes.end(), [](const LigneAffectationMatiereBrevet& l) { return l.Liste == 0; }));
}

// Leaves Lignes empty when no pupil or class is selected, when a record is not found or when the
// pupil has no membership of the class. The pupil and the class must be current before the last
// membership is looked up, and that membership's dates then bound the service walk.
void TFicheAffectationMatiereBrevet::RemplirLignes() {
    Lignes.clear();
    const uint32_t eleve = SelectionRessources[kVueRessourceEleves].Element();
    const uint32_t classe = ClasseVueClasses();
    if (eleve == 0 || classe == 0) return;
    // These guards put the five tables back on their records at every exit, since the walk and the
    // lookups move them.
    TPositionSauvee e(UniteEleves().Table()), c(UniteClasses().Table()), r(UniteRelationsClasseEleve().Table()),
        s(UniteServices().Table()), m(UniteMatieres().Table());
    if (!StockageAllerAuRecord(UniteEleves().Table(), eleve) || !StockageAllerAuRecord(UniteClasses().Table(), classe)) return;
    if (!RelationsClasseEleveTrouverDerniere()) return;
    const RelationClasseEleve rel = RelationClasseEleveCourante();
    CollecteAffectation collecte{MetaMatiere, &Lignes};
    EleveParcourirServices(AjouterMatiereDuService, &collecte, rel.DateDebut, rel.DateFin);
    // List first, then display position; nombreListe0 depends on this order. Rows with equal keys
    // stay in the order of the services.
    std::stable_sort(Lignes.begin(), Lignes.end(), [](const LigneAffectationMatiereBrevet& a, const LigneAffectationMatiereBrevet& b) {
        return a.Liste != b.Liste ? a.Liste < b.Liste : a.Position < b.Position;
    });
}

// Runs at each showing, through OnShow, and reads MetaMatiere, which must therefore be set
// beforehand. The list stays hidden until its rows, columns and sizes are ready.
void TFicheAffectationMatiereBrevet::FormShow() {
    SetBounds(Left(), Top(), 245, 365);
    PanelAffectationMatiereBrevet->SetBounds(0, 0, width(), height());
    PanelHaut->hide();
    SetCaption(TraduireCle("EcnAffectationMatiereBrevetCaption"));
    std::string libelle;
    LireLibelleMetaMatiere(MetaMatiere, false, libelle);
    LabelTitre->SetCaption(TraduireCle("EcnAffectationMatiereBrevetLabelTitreCaption") + " " + libelle);
    // only under the resource kind the exam sheet runs under
    if (GenreSelectionCourante() == kGenreFicheBrevet) RemplirLignes();

    auto* l = ListeTroisieme;
    // The columns are added again below, so those of an earlier showing have to go first.
    l->SupprimerColonnes();
    l->SetFixedRows(1);
    l->SetVyxOptions(AvecModification);
    // Shared by both columns' headers: the rectangle is widened to the merged cell before the text
    // is drawn, so the title runs across the two columns.
    const auto titre = [](TVyxCustomList* liste, int col, int, vcl::TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        c.Font.SetStyle(vcl::fsBold);
        c.Font.SetColor(vcl::clBlack);
        vcl::TRect t = r;
        auto* sl = static_cast<TVyxStringList*>(liste);
        sl->EtendreCelluleFusionnee(sl->LireNomColonneAffichee(col + 1), col + 1, 0, t);
        c.FillRect(t);
        DessinerTexteCellule(c, t, 4, 0, TraduireCle("EcnAffectationMatiereBrevet3eme"),
                             vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX);
    };
    // The names "0" and "1" given to the columns are the ones the header merges below refer to.
    // The cell painter looks at courante_, not at its row argument, and checks its range because
    // it can be -1 or past the end.
    l->AjouterColonne(
        "0", kLargeurCoche, titre, nullptr,
        [this](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = vcl::clWhite;
            c.FillRect(r);
            if (courante_ >= 0 && courante_ < int(Lignes.size()) && Lignes[size_t(courante_)].Coche)
                c.Draw(r.Left + (r.Right - r.Left - 10) / 2, r.Top + (r.Bottom - r.Top - ImageCoche.height()) / 2, ImageCoche);
        },
        nullptr, "");
    l->AjouterColonne(
        "1", kLargeurMatiereEcnAffectationMatiereBrevet, titre, nullptr,
        [this](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            c.Brush.Color = (etat & gdSelected) ? vcl::clHighlight : vcl::clWhite;
            c.FillRect(r);
            c.Font.SetColor((etat & gdSelected) ? vcl::clWhite : vcl::clBlack);
            if (courante_ >= 0 && courante_ < int(Lignes.size()))
                DessinerTexteCellule(c, r, 2, 0, Lignes[size_t(courante_)].Libelle, vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX);
        },
        nullptr, "");
    l->FusionnerCellule("0", 1, 0);
    l->FusionnerCellule("1", 1, 0);
    // The grid shows the rows of list 1 alone, so those of list 0 are taken off the total.
    l->DefinirNombreLignes(int(Lignes.size()) - nombreListe0(), 2, 0);
    PanelHautPreResize();
    PanelHaut->show();
}

// The title takes 25 pixels and the buttons 30, hence the 55 withheld from the list. At a height
// of 365 that leaves 310, capped to 280. At a width of 245 the buttons span 75 to 155 and 160 to
// 240.
void TFicheAffectationMatiereBrevet::PanelHautPreResize() {
    const int w = PanelAffectationMatiereBrevet->width(), h = PanelAffectationMatiereBrevet->height();
    PanelTitre->SetBounds(0, 0, w, 25);
    LabelTitre->SetBounds(4, 0, w - 8, 25);
    PanelHaut->SetBounds(0, 25, w, std::min(280, h - 55));
    PanelBoutons->SetBounds(0, h - 30, w, 30);
    BoutonAnnuler->SetBounds(w - 170, 3, 80, 24);
    BoutonValider->SetBounds(w - 85, 3, 80, 24);
    ListeTroisieme->SetBounds(2, 2, kLargeurCoche + kLargeurMatiereEcnAffectationMatiereBrevet + 7 * ListeTroisieme->ListLineWidth(), PanelHaut->height() - 2);
}

// A selection works as a click on the box: it flips the tick and is then cleared, so that the same
// row can be picked again. The test for an empty selection also ends the call at once should the
// clearing bring it back here.
void TFicheAffectationMatiereBrevet::ListeTroisiemeSurSelection() {
    auto* l = ListeTroisieme;
    if (l->NombreLignesSelectionnees() == 0) return;
    // The selected row number counts from 1: row 3 with no list 0 row gives index 2.
    const int i = l->LigneSelectionnee(1) - 1 + nombreListe0();
    if (i >= 0 && i < int(Lignes.size())) {
        LigneAffectationMatiereBrevet& ligne = Lignes[size_t(i)];
        ligne.Coche = !ligne.Coche;
        // the same subject's row of the other list follows
        for (LigneAffectationMatiereBrevet& autre : Lignes)
            if (&autre != &ligne && autre.Matiere == ligne.Matiere) {
                autre.Coche = ligne.Coche;
                ListeQuatrieme->Invalidate();
            }
    }
    l->ViderSelection();
    l->Invalidate();
}

// Goes through the rows and compares each tick with the subject's record as it is now, not as it
// was when the list was filled. A subject whose record is gone is skipped. An unticked subject
// under another discipline is left alone.
void TFicheAffectationMatiereBrevet::BoutonValiderClick() {
    bool change = false;
    for (const LigneAffectationMatiereBrevet& l : Lignes) {
        TPositionSauvee garde(UniteMatieres().Table());
        if (!StockageAllerAuRecord(UniteMatieres().Table(), l.Matiere)) continue;
        const Matiere m = MatiereCourante();
        if (l.Coche) {
            // The record is written only if the discipline differs, but a ticked row counts as a
            // change either way, so validating with a tick present is enough to request the
            // refresh.
            if (m.MetaMatiere != MetaMatiere) ModifierMetaMatiereMatiere(MetaMatiere);
            change = true;
        } else if ((m.Code.Longueur > 0 || m.Libelle.Longueur > 0) && m.MetaMatiere == MetaMatiere) {
            // the ident the new reference subject will receive numbers its name
            const uint32_t ident = UniteMetaMatieres().Compteur() + 1;
            // With the counter at 151, a subject labelled LATIN gives LATIN_152. The name is
            // limited to 30 characters.
            std::string nom = m.Libelle.Texte() + "_" + std::to_string(ident);
            if (nom.size() > 30) nom.resize(30);
            uint32_t nouvelle = 0;
            {
                // The new record's number has to be read inside this block, while it is current;
                // leaving the block puts the table back where it was.
                TPositionSauvee gm(UniteMetaMatieres().Table());
                if (MetaMatieresCreer(nom, "", 1)) nouvelle = StockageNumeroRecordCourant(UniteMetaMatieres().Table());
            }
            // The subject is made current again before the write, as the creation came in between.
            // If no reference subject was created, nouvelle is 0 and the subject stays where it
            // was.
            if (nouvelle != 0 && StockageAllerAuRecord(UniteMatieres().Table(), l.Matiere)) ModifierMetaMatiereMatiere(nouvelle);
            change = true;
        }
    }
    // The refresh needs both a change and an exam sheet on screen; Recalcul keeps the answer for
    // whoever opened the dialog.
    Recalcul = change && EcransAncres.FicheBrevet;
    if (Recalcul) ResultatsEcrans.ActualiserSaisieFicheBrevet();
}

// A form left from an earlier opening is deleted first, provided it was still registered. The
// discipline is set before ShowModal because FormShow reads it. The form is not deleted on
// closing, so its result can still be read, and it is then registered with the address of the
// global.
void OuvrirAffectationMatiereBrevet(uint32_t metaMatiere, uint8_t) {
    if (FicheAffectationMatiereBrevet && DesinscrireFicheOuverte(FicheAffectationMatiereBrevet)) delete FicheAffectationMatiereBrevet;
    FicheAffectationMatiereBrevet = new TFicheAffectationMatiereBrevet;
    FicheAffectationMatiereBrevet->MetaMatiere = metaMatiere;
    FicheAffectationMatiereBrevet->ShowModal();
    InscrireFicheOuverte(FicheAffectationMatiereBrevet, &FicheAffectationMatiereBrevet);
}

void InitialiserAffectationMatiereBrevet() { FicheAffectationMatiereBrevet = nullptr; }

void FinaliserAffectationMatiereBrevet() {
    if (FicheAffectationMatiereBrevet && DesinscrireFicheOuverte(FicheAffectationMatiereBrevet)) delete FicheAffectationMatiereBrevet;
    FicheAffectationMatiereBrevet = nullptr;
}

} // namespace tvl
