/*
 * Builds and runs the dialog that creates one discipline record for each of several pupils, from a
 * nature, a reason and a date. A descriptor supplies what differs between kinds: names, keys,
 * rights and the source of the natures. PoserListes must run before Compter, which reads the
 * record numbers into natures_ and motifs_ and sizes the lists to them. The lists draw from those
 * vectors, and the choices are read back through the same positions. Preparer takes the pupils and
 * proposes the date, and CreerPourChaqueEleve creates the records.
 */
#include "schoollife/discipline/CreationDiscipline.h"

#include <QImage>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basefile/FamillesTables.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "schoollife/discipline/ListesCreationDiscipline.h"
#include "tables/NumerosTables.h"
#include "tables/viescolaire/TvlObjetDossier.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr int kLargeurCreationDiscipline = 460;
constexpr int kHauteurDateCreationDiscipline = 30;
constexpr int kHauteurBoutonsCreationDiscipline = 40;
constexpr uint32_t kFormatCreationDiscipline = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// The image of the reasons that open a pupil file, drawn once when no picture of that name is there.
QImage ImageDossierCreationDiscipline() {
    QImage image = LoadResource("D_CPNT", TResourceType::Bitmap);
    if (!image.isNull()) return image;
    // Registering under the same name lets the next call find the picture at the first lookup.
    RegisterResource("D_CPNT", TResourceType::Bitmap, [] {
        QImage img(14, 12, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setPen(QColor(120, 80, 0));
        p.setBrush(QColor(230, 180, 60));
        p.drawRect(0, 2, 12, 9);
        p.fillRect(1, 0, 5, 2, QColor(230, 180, 60));
        p.drawLine(1, 0, 5, 0);
        p.setPen(QColor(90, 60, 0));
        p.drawLine(2, 5, 10, 5);
        p.drawLine(2, 8, 10, 8);
        return img;
    });
    return LoadResource("D_CPNT", TResourceType::Bitmap);
}

// The record of a row from 1; 0 out of range.
uint32_t NumeroALaPosition(const std::vector<uint32_t>& v, uint32_t position) {
    return position > 0 && position <= v.size() ? v[position - 1] : 0;
}
// The reverse of NumeroALaPosition: in {12, 15, 20} the number 15 gives 2. Number 0 and a number
// not in the list give 0, which is never a valid position.
uint32_t PositionDuNumero(const std::vector<uint32_t>& v, uint32_t numero) {
    const auto it = std::find(v.begin(), v.end(), numero);
    return numero == 0 || it == v.end() ? 0 : uint32_t(it - v.begin()) + 1;
}

} // namespace

// Builds the date band and the buttons only; the two lists come from PoserListes.
TFicheCreationDiscipline::TFicheCreationDiscipline(const DescripteurCreationDiscipline& d, QWidget* owner) : TForm(owner), d_(d) {
    setObjectName(d.NomFiche);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetCaption(TraduireCle(d.CleTitre));
    SetBounds(0, 0, kLargeurCreationDiscipline, 400);

    PanelTitreDate = PanneauCreationDiscipline(this, "PanelTitreDate", TAlign::alTop);
    PanelTitreDate->SetHeight(kHauteurDateCreationDiscipline);
    EtiquetteDate = vcl::Child<TLabel>(PanelTitreDate, d.NomLabelDate);
    EtiquetteDate->SetCaption(TraduireCle(d.CleDate));
    EtiquetteDate->Font().SetStyle(fsBold);
    EtiquetteDate->SetBounds(8, 7, 150, 18);
    DTDateDemande = vcl::Child<TVyxPanel>(PanelTitreDate, "DTDateDemande");
    DTDateDemande->SetBevelOuter(TBevelCut::bvLowered);
    DTDateDemande->SetAlignment(TAlignment::taLeftJustify);
    DTDateDemande->SetColor(clWhite);
    DTDateDemande->SetBounds(160, 4, d.LargeurDate, 22);
    // A single click just ends an entry in progress elsewhere; the date itself opens on a double
    // click.
    DTDateDemande->OnClick = [](TObject*) { TerminerSaisieEnCours(false); };
    DTDateDemande->OnDblClick = [this](TObject*) { DTDateDemandeDblClick(); };

    PanelBoutons = PanneauCreationDiscipline(this, "PanelBoutons", TAlign::alBottom);
    PanelBoutons->SetHeight(kHauteurBoutonsCreationDiscipline);
    BtnAnnuler = new TBoutonDialogue(PanelBoutons, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    // Cancel covers 270 to 355 and OK 365 to 450 of the 460 pixels, so 10 remain between them and
    // at the right.
    BtnAnnuler->SetBounds(kLargeurCreationDiscipline - 190, 8, 85, 26);
    BtnValider = new TBoutonDialogue(PanelBoutons, false);
    BtnValider->setObjectName("BtnValider");
    BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    BtnValider->SetBounds(kLargeurCreationDiscipline - 95, 8, 85, 26);
    // In a Qt dialog an auto-default button can be pressed by Enter from another control; both
    // buttons give that up.
    BtnAnnuler->setAutoDefault(false);
    BtnValider->setAutoDefault(false);
    BtnAnnuler->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    BtnValider->OnClick = [this](TObject*) {
        // Checked again at the click; while the choice is incomplete the dialog stays open.
        if (PeutValider()) SetModalResult(mrOk);
    };
}

// Sets up a list of one column. With the creation right a fixed row is added at the top, and it
// opens the general settings at `page` rather than an entry in the cell.
void TFicheCreationDiscipline::DeclarerListe(TVyxStringList* l, const char* nom, int largeur, bool creation, int page,
                                             TDessinColonne cellule) {
    l->SetFixedCols(0);
    l->SetFixedRows(creation ? 1 : 0);
    const bool modification = creation && d_.ValiderParDoubleClic;
    l->SetVyxOptions(creation ? (modification ? AvecMultiSelec | AvecCreation | AvecModification : AvecMultiSelec | AvecCreation)
                              : AvecMultiSelec);
    l->SetCreateBitmap(TCreateBitmap::cbNone);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->AjouterColonne(nom, largeur, nullptr, creation ? TDessinColonne(DessinerLigneCreationDiscipline) : TDessinColonne(), std::move(cellule),
                      [this, page](TVyxCustomList* liste, int, int, TypeToucheDeValidation&, bool& continuer) {
                          // Tells the list not to go on with its own editing: the cell is never
                          // typed into.
                          continuer = false;
                          // Outside the creation row the gesture is on an existing record. It
                          // accepts the dialog if the descriptor allows that and the choice is
                          // complete, and otherwise does nothing.
                          if (!(liste->EtatSaisie & esCreation)) {
                              if (d_.ValiderParDoubleClic && PeutValider()) SetModalResult(mrOk);
                              return;
                          }
                          ParametresEnGardantLeChoix(page);
                      },
                      "");
    // the rows draw the records read once by Compter; no cursor to keep
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
}

// Puts the natures on the left and the reasons in the remaining space, then connects each list to
// its vector. For each row the list first calls the access handler, which stores the record number
// in nature_ or motif_, and the drawing then reads that number.
void TFicheCreationDiscipline::PoserListes() {
    PanelListes = PanneauCreationDiscipline(this, "PanelListes", TAlign::alClient);
    PanelNatures = PanneauCreationDiscipline(PanelListes, d_.NomPanelNatures, TAlign::alLeft);
    TitreNatures = TitreCreationDiscipline(PanelNatures, d_.NomTitreNatures, d_.CleTitreNatures);
    ListeNatures = vcl::Child<TVyxStringList>(PanelNatures, d_.NomListeNatures);
    ListeNatures->SetAlign(TAlign::alClient);
    PanelMotifs = PanneauCreationDiscipline(PanelListes, d_.NomPanelMotifs, TAlign::alClient);
    TitreMotifs = TitreCreationDiscipline(PanelMotifs, d_.NomTitreMotifs, d_.CleTitreMotifs);
    ListeMotifSanction = vcl::Child<TVyxStringList>(PanelMotifs, "ListeMotifSanction");
    ListeMotifSanction->SetAlign(TAlign::alClient);

    // The creation row leads to the general settings, so it needs both those settings on offer and
    // the right for the kind of record.
    const bool parametres = AdministrationEcrans.ParametresGenerauxOfferts();
    DeclarerListe(ListeNatures, "1", 214, parametres && d_.DroitNatures(), d_.PageParametresNatures,
                  [this](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState etat) {
                      TCanvas& c = l->Canvas();
                      PreparerCouleursCreationDiscipline(c, r, etat);
                      DessinerTexteCellule(c, r, 2, 0, d_.NomNature(nature_), kFormatCreationDiscipline);
                  });
    ListeNatures->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        // With a creation row FixedRows is 1, so list row 1 gives position 1, the first nature,
        // and row 0 gives position 0, no record. Without one, row 0 already gives position 1.
        nature_ = NumeroALaPosition(natures_, uint32_t(std::max(c.Y - ListeNatures->FixedRows() + 1, 0)));
        return nature_ != 0;
    };
    // The list row alone decides the record, so moving on needs no handler of its own.
    ListeNatures->SurAvancer = ListeNatures->SurAccederAuPremier;
    // a new nature asks for its reason again
    ListeNatures->SurSelection = [this](TObject*) {
        // The reason is cleared before NatureSelectionnee runs, so that it finds the new nature
        // without the old reason.
        ListeMotifSanction->ViderSelection();
        ListeMotifSanction->Invalidate();
        NatureSelectionnee();
    };

    // Loaded once and captured by value in the drawing, so painting a row does not look the
    // picture up again. It stays null when the descriptor wants no picture.
    const QImage dossier = d_.ImageMotifsDossier ? ImageDossierCreationDiscipline() : QImage();
    DeclarerListe(ListeMotifSanction, "2", 216, parametres && d_.DroitMotifs(), 0,
                  [this, dossier](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState etat) {
                      TCanvas& c = l->Canvas();
                      PreparerCouleursCreationDiscipline(c, r, etat);
                      // The label is read from the table at each drawing; a reason whose record
                      // cannot be read leaves its cell without text.
                      const std::optional<ObjetDossier> o = LireEnregistrement<ObjetDossier>(motif_);
                      if (!o) return;
                      TRect texte = r;
                      if (o->OuvreDossier && !dossier.isNull()) {
                          // The picture ends 5 pixels from the right edge and is centred in the
                          // height. The text stops 2 pixels before it: with a picture 14 wide, the
                          // picture starts at Right - 19 and the text ends at Right - 21.
                          c.Draw(r.Right - dossier.width() - 5, r.Top + (r.Height() - dossier.height()) / 2, dossier);
                          texte.Right -= dossier.width() + 7;
                      }
                      DessinerTexteCellule(c, texte, 2, 0, o->Libelle.Texte(), kFormatCreationDiscipline);
                  });
    ListeMotifSanction->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        motif_ = NumeroALaPosition(motifs_, uint32_t(std::max(c.Y - ListeMotifSanction->FixedRows() + 1, 0)));
        return motif_ != 0;
    };
    ListeMotifSanction->SurAvancer = ListeMotifSanction->SurAccederAuPremier;
    ListeMotifSanction->SurSelection = [this](TObject*) { MettreAJourValider(); };
}

// Reads both lists afresh. Positions taken before this call may no longer name the same records,
// so a choice to be kept must be held by number, as ParametresEnGardantLeChoix does.
void TFicheCreationDiscipline::Compter() {
    natures_ = d_.Natures();
    const uint8_t categorie = d_.CategorieMotifs;
    // The category is copied into a local so that the lambda captures a plain value and not the
    // form.
    motifs_ = NumerosDuParcours(UniteObjetsDossier(), [categorie](RappelObjetDossier rappel, void* donnees) {
        return ObjetsDossierParcourirCategorie(rappel, categorie, donnees);
    });
    ListeNatures->DefinirNombreLignes(int(natures_.size()), 0, 0);
    ListeMotifSanction->DefinirNombreLignes(int(motifs_.size()), 0, 0);
    ListeNatures->Invalidate();
    ListeMotifSanction->Invalidate();
}

// Opens the general settings and keeps the user's choice by record number, since records may be
// added, removed or reordered there. With {12, 15, 20} and 15 chosen at position 2, a new 9 sorted
// first moves the choice to position 3.
void TFicheCreationDiscipline::ParametresEnGardantLeChoix(int page) {
    const std::vector<uint32_t> natures = ChoixCreationDiscipline(ListeNatures, [this](uint32_t p) { return NumeroALaPosition(natures_, p); });
    const std::vector<uint32_t> motifs =
        ChoixCreationDiscipline(ListeMotifSanction, [this](uint32_t p) { return NumeroALaPosition(motifs_, p); });
    // The settings may move the tables' cursors, so these are saved before and restored before
    // Compter reads the tables.
    SauverPositionsTables();
    AdministrationEcrans.OuvrirParametresGeneraux(4, page);
    RestaurerPositionsTables();
    Compter();
    // PositionDuNumero answers 0 for a record deleted in the settings.
    RechoisirCreationDiscipline(ListeNatures, natures, [this](uint32_t n) { return PositionDuNumero(natures_, n); });
    RechoisirCreationDiscipline(ListeMotifSanction, motifs, [this](uint32_t n) { return PositionDuNumero(motifs_, n); });
    Disposer();
    // A choice may have been lost in the settings, so the OK button is evaluated again, after the
    // selection is back.
    MettreAJourValider();
}

// Makes the column fill the list without going under the vertical scroll bar. Ten rows of 20 count
// as 210 with their separating lines. In a height of 200 they need the bar, and if it is 17 wide,
// a width of 214 becomes 197. The column never gets narrower than 20.
void TFicheCreationDiscipline::AjusterColonne(TVyxStringList* l, int largeur, int hauteur) {
    int hauteurLignes = 0;
    for (int row = 0; row < l->RowCount(); ++row) hauteurLignes += l->LireHauteurLigne(row) + 1;
    if (hauteurLignes > hauteur) largeur -= l->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    l->EcrireLargeurColonne(1, std::max(20, largeur));
}

// Only a single selected row counts as a choice: none or several give 0.
uint32_t TFicheCreationDiscipline::NatureChoisie() const {
    if (ListeNatures->NombreLignesSelectionnees() != 1) return 0;
    return NumeroALaPosition(natures_, uint32_t(std::max(ListeNatures->LigneSelectionnee(1), 0)));
}

uint32_t TFicheCreationDiscipline::MotifChoisi() const {
    if (ListeMotifSanction->NombreLignesSelectionnees() != 1) return 0;
    return NumeroALaPosition(motifs_, uint32_t(std::max(ListeMotifSanction->LigneSelectionnee(1), 0)));
}

void TFicheCreationDiscipline::MettreAJourValider() { BtnValider->setEnabled(PeutValider()); }

// The short form both kinds show.
void TFicheCreationDiscipline::AfficherDate() { DTDateDemande->SetCaption(" " + FormaterDateHeure("dd/mm/yyyy", TDateTime(DateChoisie))); }

// The pupils are stored first, because the proposed date depends on them. DateBasse and DateHaute
// are passed along with them and later serve as the limits when the user changes the date.
void TFicheCreationDiscipline::Preparer(std::vector<std::pair<uint32_t, uint32_t>> elevesClasses) {
    ElevesClasses = std::move(elevesClasses);
    ElevesPrepares();
    DateChoisie = DateProposeeCreationDiscipline(ElevesClasses, DateBasse, DateHaute);
    AfficherDate();
}

void TFicheCreationDiscipline::DTDateDemandeDblClick() {
    // The caption is rewritten only when a date was accepted; otherwise the former one stays.
    if (SaisirDateCreationDiscipline(DTDateDemande, DateBasse, DateHaute, DateChoisie)) AfficherDate();
}

// Calls `creer` for each pupil with his class, and adds the rows of the new records to `lignes`.
// The result counts the records created, not the rows found. A pupil for whom `creer` answers 0 is
// passed over and the others still get theirs.
int TFicheCreationDiscipline::CreerPourChaqueEleve(std::vector<uint32_t>& lignes,
                                                   const std::function<uint32_t(uint32_t eleve, uint32_t classe)>& creer) {
    std::vector<uint32_t> creees;
    for (const auto& [eleve, classe] : ElevesClasses)
        if (const uint32_t n = creer(eleve, classe)) creees.push_back(n);
    // read once every row is in: a row added later may sort before an earlier one
    for (uint32_t n : creees)
        if (const uint32_t position = d_.PositionLigne(n)) lignes.push_back(position);
    // Sorts the whole vector, including rows the caller had already put there.
    std::sort(lignes.begin(), lignes.end());
    return int(creees.size());
}

} // namespace tvl
