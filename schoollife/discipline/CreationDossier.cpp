/*
 * Builds and runs the modal form that creates one disciplinary file per selected pupil, or shows
 * and changes an existing one, then writes the result. OuvrirDossier makes the form, Preparer
 * loads the lists and the file's values, and Enregistrer writes after the user validates. The
 * category drives the rest: it decides which context panels show, the height of the form, the
 * reasons offered and whether the form may be validated. Each combo is paired with a vector of
 * record numbers in the same order, so a selected index leads back to a record. A flag silences
 * the combos' change handlers while the lists are filled, and the user's right decides between an
 * editable form and a read-only one.
 */
#include "schoollife/discipline/CreationDossier.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPalette>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "basefile/FamillesTables.h"
#include "controls/LiensCoquille.h"
#include "controls/TexteRicheCorrige.h"
#include "controls/VclDessin.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/ReglagesListeSelection.h"
#include "marks/saisie/SaisieDateAnnee.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "schoollife/discipline/ControlesSaisieDiscipline.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/ListesCreationDiscipline.h"
#include "schoollife/discipline/MotifsDossier.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "schoollife/discipline/ParametresDossiers.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/FichierBasePourTables.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"

namespace tvl {

using namespace vcl;

namespace {

// The form last run. It stays allocated after it closes, and the next OuvrirDossier replaces it.
TNewFicheCreationDossier* ficheCreationDossier = nullptr;

constexpr int kLargeurCreationDossier = 410;
constexpr int kHauteurBaseCreationDossier = 60;
constexpr int kHauteurMotifCreationDossier = 60;
constexpr int kHauteurContexteCreationDossier = 28;
constexpr int kHauteurCommentaireCreationDossier = 92;
constexpr int kHauteurBoutonsCreationDossier = 40;
constexpr int kLongueurCommentaireCreationDossier = 255;
constexpr int kXChampCreationDossier = 130;
constexpr int kLargeurChampCreationDossier = 240;
constexpr uint32_t kFormatCreationDossier = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
// Category values as stored in the records. The category combo has a prompt at entry 0, so
// category k sits at entry k + 1.
constexpr uint8_t kCategorieComportementCreationDossier = 0, kCategorieSanteCreationDossier = 1, kCategorieSocialeCreationDossier = 2;

// An entry of the category and reason combos: white, bold, one space before the text; with the
// colour's box at the left, else in red; greyed in a disabled combo. The entry under the mouse or
// the keys in the open list takes the highlight, else nothing shows which one Enter would take.
void DessinerEntreeCreationDossier(TCanvas& c, const TRect& r, bool choisie, bool actif, const std::string& texte,
                                   std::optional<uint32_t> couleur) {
    c.Brush.Color = choisie ? clHighlight : clWhite;
    c.FillRect(r);
    c.Font.SetStyle(fsBold);
    // A disabled combo greys the text before anything else is looked at. Otherwise the highlight
    // wins, and red is left for an entry without a colour, which is the prompt of the category
    // combo.
    c.Font.SetColor(!actif ? clGrayText : choisie ? clHighlightText : (couleur ? clBlack : clRed));
    TRect texteR = r;
    if (couleur) {
        c.Brush.Color = TColor(*couleur);
        // The colour box takes 20 pixels from Left + 1 to Left + 21, and the text rectangle then
        // starts at Left + 21, so the two do not overlap.
        c.FillRect(Rect(r.Left + 1, r.Top + 1, r.Left + 21, r.Bottom - 1));
        c.Brush.Color = choisie ? clHighlight : clWhite;
        texteR.Left += 21;
    }
    DessinerTexteCellule(c, texteR, 1, 0, " " + texte, kFormatCreationDossier);
}

// A drop-down list whose entries, the shown one included, are drawn by the dialog.
class ComboDessineCreationDossier : public QComboBox {
public:
    using Dessin = std::function<void(TCanvas&, int index, const TRect&, bool choisie, bool actif)>;
    explicit ComboDessineCreationDossier(QWidget* parent) : QComboBox(parent) {
        setEditable(false);
        // The delegate is a child of the combo, which destroys it, and its pointer back to the
        // combo therefore stays valid.
        setItemDelegate(new Delegue(this));
    }
    Dessin Dessiner;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionComboBox o;
        initStyleOption(&o);
        // The style gets no text and no icon, so the entry in the closed field comes from the
        // callback alone and is not drawn twice.
        o.currentText.clear();
        o.currentIcon = QIcon();
        p.drawComplexControl(QStyle::CC_ComboBox, o);
        // Without a callback or a current entry, the empty frame is left as drawn.
        if (!Dessiner || currentIndex() < 0) return;
        const QRect champ = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
        TCanvas c;
        c.Attach(&p);
        // The closed field is drawn without the highlight even when the combo has the focus; the
        // highlight is kept for rows of the open list.
        Dessiner(c, currentIndex(), TRect::From(champ), false, isEnabled());
        c.End();
    }

private:
    class Delegue : public QStyledItemDelegate {
    public:
        explicit Delegue(ComboDessineCreationDossier* combo) : QStyledItemDelegate(combo), combo_(combo) {}
        void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
            if (!combo_->Dessiner) return QStyledItemDelegate::paint(p, o, i);
            TCanvas c;
            c.Attach(p);
            // Rows of the open list are passed as active. A callback that must grey them has to
            // look at the combo itself, as the reason combo's does.
            combo_->Dessiner(c, i.row(), TRect::From(o.rect), (o.state & QStyle::State_Selected) != 0, true);
            c.End();
        }

    private:
        ComboDessineCreationDossier* combo_;
    };
};

QLabel* EtiquetteCreationDossier(QWidget* parent, const char* nom, const char* cle, int y) {
    // The label starts at 8 and is 118 wide, so it ends at 126, 4 pixels before the fields at 130.
    QLabel* l = EtiquetteSaisieDiscipline(parent, nom, 8, y, kXChampCreationDossier - 12);
    l->setText(AnsiToQString(TraduireCle(cle)));
    return l;
}

// A panel of the context box: its label, its combo and the button that edits its list.
TVyxPanel* PanneauContexteCreationDossier(QWidget* parent, const char* nom, const char* cle, QComboBox*& combo, const char* nomCombo,
                                          QToolButton*& bouton, const char* nomBouton, int tag) {
    TVyxPanel* p = PanneauCreationDiscipline(parent, nom, TAlign::alNone);
    p->setProperty("Tag", tag);
    EtiquetteCreationDossier(p, "", cle, 5);
    combo = ComboSaisieDiscipline(p, nomCombo, kXChampCreationDossier - 4, 3, kLargeurChampCreationDossier - 26);
    // The combo runs from 126 to 340 and the button starts at 342, which leaves a gap of 2 pixels.
    bouton = BoutonSaisieDiscipline(p, nomBouton, "...", kXChampCreationDossier - 4 + kLargeurChampCreationDossier - 24, 3);
    return p;
}

// Entry 0 of the place, actor and staff combos: a word when a file is shown, a blank when one is made.
std::string EntreeAucunCreationDossier(bool modification) { return modification ? TraduireCle("EcnCreationDossierAucun") : " "; }

// Index of a record number in a combo's vector, or -1 when it is 0 or not there. Callers whose
// list begins with a "none" entry turn -1 into 0; the reason combo takes -1 as no selection.
int IndexDansCreationDossier(const std::vector<uint32_t>& v, uint32_t numero) {
    if (numero == 0) return -1;
    const auto it = std::find(v.begin(), v.end(), numero);
    return it == v.end() ? -1 : int(it - v.begin());
}

// Record number behind the current entry, relying on combo and vector having the same order. With
// {0, 12, 15}, index 2 gives 15 and index 0 gives 0, meaning none; no current entry, index -1,
// also gives 0.
uint32_t NumeroDeLEntreeCreationDossier(const QComboBox* c, const std::vector<uint32_t>& v) {
    const int i = c->currentIndex();
    return i >= 0 && i < int(v.size()) ? v[size_t(i)] : 0;
}

} // namespace

// Creates the controls and connects them, but leaves the main panels unplaced: Disposer sets their
// bounds once the category is known.
TNewFicheCreationDossier::TNewFicheCreationDossier(QWidget* owner) : TForm(owner) {
    setObjectName("NewFicheCreationDossier");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetClientWidth(kLargeurCreationDossier);
    const int largeur = kLargeurCreationDossier;

    PanelBase = PanneauCreationDiscipline(this, "PanelBase", TAlign::alNone);
    LabelDate = EtiquetteCreationDossier(PanelBase, "LabelDate", "EcnCreationDossierDate", 9);
    ChoixDate = vcl::Child<TSaisieDateAnnee>(PanelBase, "ChoixDate").Bounds(kXChampCreationDossier, 6, 120, 22);
    ChoixDate->SetDropDown(true);
    LabelCategorie = EtiquetteCreationDossier(PanelBase, "LabelCategorie", "EcnCreationDossierCategorie", 35);
    auto* categorie = new ComboDessineCreationDossier(PanelBase);
    categorie->setObjectName("ComboCategorie");
    categorie->setGeometry(kXChampCreationDossier, 32, kLargeurChampCreationDossier, 22);
    // Entry i stands for category i - 1, so entry 1 takes the colour of category 0, and entry 0,
    // the prompt, has no colour and comes out red.
    categorie->Dessiner = [categorie](TCanvas& c, int i, const TRect& r, bool choisie, bool actif) {
        DessinerEntreeCreationDossier(c, r, choisie, actif, QStringToAnsi(categorie->itemText(i)),
                                      i >= 1 ? std::optional<uint32_t>(CouleurCategorieDossier(uint8_t(i - 1))) : std::nullopt);
    };
    ComboCategorie = categorie;

    PanelMotif = PanneauCreationDiscipline(this, "PanelMotif", TAlign::alNone);
    LabelMotif = EtiquetteCreationDossier(PanelMotif, "LabelMotif", "EcnCreationDossierMotif", 9);
    auto* objet = new ComboDessineCreationDossier(PanelMotif);
    objet->setObjectName("ComboObjet");
    objet->setGeometry(kXChampCreationDossier, 6, kLargeurChampCreationDossier - 26, 22);
    objet->Dessiner = [this, objet](TCanvas& c, int i, const TRect& r, bool choisie, bool actif) {
        // nothing to draw while no category is chosen
        const int categorie = CategorieChoisie();
        if (categorie < 0) return;
        // The combo's own state is added because the open list passes its rows as active whatever
        // that state is.
        DessinerEntreeCreationDossier(c, r, choisie, actif && objet->isEnabled(), QStringToAnsi(objet->itemText(i)),
                                      CouleurCategorieDossier(uint8_t(categorie)));
    };
    ComboObjet = objet;
    BtnMotifs = BoutonSaisieDiscipline(PanelMotif, "BtnMotifs", "...", kXChampCreationDossier + kLargeurChampCreationDossier - 22, 6);
    LabelAgent = EtiquetteCreationDossier(PanelMotif, "LabelAgent", "EcnCreationDossierRespAdministratif", 35);
    ComboAgent = ComboSaisieDiscipline(PanelMotif, "ComboAgent", kXChampCreationDossier, 32, kLargeurChampCreationDossier);

    GBContexte = vcl::Child<QGroupBox>(this, "GBContexte");
    GBContexte->setTitle(AnsiToQString(TraduireCle("EcnCreationDossierContexte")));
    PanelLieu = PanneauContexteCreationDossier(GBContexte, "PanelLieu", "EcnCreationDossierLieu", ComboLieu, "ComboLieu", BtnLieu, "BtnLieu", 1);
    PanelVictime = PanneauContexteCreationDossier(GBContexte, "PanelVictime", "EcnCreationDossierVictime", ComboVictime, "ComboVictime",
                                                  BtnVictime, "BtnVictime", 2);
    PanelTemoin = PanneauContexteCreationDossier(GBContexte, "PanelTemoin", "EcnCreationDossierTemoin", ComboTemoin, "ComboTemoin", BtnTemoin,
                                                 "BtnTemoin", 3);

    PanelCommentaire = PanneauCreationDiscipline(this, "PanelCommentaire", TAlign::alNone);
    LabelCommentaire = EtiquetteCreationDossier(PanelCommentaire, "LabelCommentaire", "EcnCreationDossierCommentaires", 4);
    EditCommentaire = new TTexteRicheCorrige(PanelCommentaire);
    EditCommentaire->setObjectName("EditCommentaire");
    EditCommentaire->setGeometry(8, 24, largeur - 16, kHauteurCommentaireCreationDossier - 28);

    PanelBoutons = PanneauCreationDiscipline(this, "PanelBoutons", TAlign::alNone);
    BtnAnnuler = new TBoutonDialogue(PanelBoutons, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnAnnuler->setAutoDefault(false);
    BtnAnnuler->SetBounds(largeur - 190, 8, 85, 26);
    // The validate button has a panel of its own, which FormCreate hides as a whole for a user
    // without the right.
    PanelBtnValdier = PanneauCreationDiscipline(PanelBoutons, "PanelBtnValdier", TAlign::alNone);
    PanelBtnValdier->SetBounds(largeur - 100, 0, 100, kHauteurBoutonsCreationDossier);
    BtnValider = new TBoutonDialogue(PanelBtnValdier, false);
    BtnValider->setObjectName("BtnValider");
    BtnValider->setAutoDefault(false);
    BtnValider->SetBounds(5, 8, 85, 26);
    BtnAnnuler->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    BtnValider->OnClick = [this](TObject*) {
        // a date still typed is read first; one refused, there or when the field lost the focus to
        // this button, keeps the dialog open
        if (ChoixDate->FrappeEnCours() && !ChoixDate->ResoudreFrappe()) return;
        if (ChoixDate->Refusee) {
            // The refusal is used up by this click; left set, it would block each later click even
            // after the date was corrected.
            ChoixDate->Refusee = false;
            return;
        }
        // The right and the choices are tested again at the click, so the result does not depend
        // on the button's enabled state being up to date.
        if (droit_ && PeutValider()) SetModalResult(mrOk);
    };

    // Clearing and filling a combo also fires currentIndexChanged. Without the flag, the handler
    // would run in the middle of Preparer, on lists that are not ready.
    QObject::connect(ComboCategorie, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!remplissage_) ComboObjetSelect();
    });
    QObject::connect(ComboObjet, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!remplissage_) ComboObjetCloseUp();
    });
    QObject::connect(BtnMotifs, &QToolButton::clicked, this, [this] { BtnMotifsClick(); });
    QObject::connect(BtnLieu, &QToolButton::clicked, this, [this] { BtnLieuClick(); });
    QObject::connect(BtnVictime, &QToolButton::clicked, this, [this] { BtnVictimeClick(); });
    QObject::connect(BtnTemoin, &QToolButton::clicked, this, [this] { BtnTemoinClick(); });

    // Has to come last, since it disables, hides and captions the controls created above.
    FormCreate();
}

TNewFicheCreationDossier::~TNewFicheCreationDossier() = default;

void TNewFicheCreationDossier::FormCreate() {
    const CalendrierBase c = LireCalendrier();
    // Dates are whole days: 45321.75 becomes 45321. These school year bounds hold unless Preparer
    // is given a period.
    DateMin = std::floor(c.PremierJour);
    DateMax = std::floor(c.DernierJour);
    EditCommentaire->DefinirLongueurMax(kLongueurCommentaireCreationDossier);
    BtnMotifs->setToolTip(AnsiToQString(TraduireCle("EcnCreationDossierEdMotifs")));
    // Read once for the life of the form, then used by the click on the validate button,
    // MettreAJourEtats and Enregistrer.
    droit_ = ModificationDossiersElevePermise();
    if (droit_) {
        BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
        BtnValider->SetCaption(TraduireCle("TvlConstValider"));
        return;
    }
    // Without the right the form becomes a viewer: the fields are disabled, the editing buttons go
    // and the cancel button is captioned as a close button.
    for (QWidget* w : std::initializer_list<QWidget*>{ChoixDate, ComboCategorie, ComboObjet, ComboAgent, ComboLieu, ComboVictime, ComboTemoin,
                                                      EditCommentaire})
        w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{BtnMotifs, BtnLieu, BtnVictime, BtnTemoin, PanelBtnValdier}) w->hide();
    BtnAnnuler->SetCaption(TraduireCle("TvlConstFermer"));
    // 410 - 95 = 315 is where the hidden validate button stood (panel at 310, button at 5 inside
    // it), so the remaining button takes the right-hand place.
    BtnAnnuler->SetLeft(kLargeurCreationDossier - 95);
}

// Loads the form before it is shown. File number 0 means a new file for the given pupils; any
// other number opens that file. A bound of the period that is 0 or negative leaves the school
// year's bound in place.
void TNewFicheCreationDossier::Preparer(const std::vector<uint32_t>& eleves, uint32_t dossier, double debut, double fin) {
    eleves_ = eleves;
    dossier_ = dossier;
    if (debut > 0) DateMin = std::floor(debut);
    if (fin > 0) DateMax = std::floor(fin);
    ModificationDossier = dossier != 0;
    const std::optional<Dossier> lu = ModificationDossier ? LireEnregistrement<Dossier>(dossier) : std::nullopt;
    // The file's reason is kept aside so that RemplirMotifsDossier can select it again when the
    // category comes back to the one that holds it.
    objet_ = lu ? lu->Objet : 0;
    // This value has no control in the form; it is carried over to DossierPrepare so that saving a
    // change does not lose it.
    publie_ = lu ? lu->Web : 0;
    SetCaption(TraduireCle(ModificationDossier ? "EcncreationDossierTitreModif" : "EcncreationDossierTitreCreation"));
    ChoixDate->SetMinDate(DateMin);
    // The upper bound is never below the lower one, even when the period given starts after the
    // school year ends.
    ChoixDate->SetMaxDate(std::max(DateMin, DateMax));
    ChoixDate->SetDate(lu ? lu->Date : AujourdhuiDiscipline());
    // A refusal left set here would make the first click on the validate button do nothing.
    ChoixDate->Refusee = false;

    // Stays set until the category, place, actor and staff lists are filled; ComboObjetSelect is
    // then called once by hand to do what the silenced handler would have done.
    remplissage_ = true;
    ComboCategorie->clear();
    ComboCategorie->addItem(AnsiToQString(TraduireCle("EcnCreationDossierChoisirCategorie")));
    for (uint8_t k = 0; k < 4; ++k) {
        std::string nom;
        TexteCategorieObjetDossier(k, nom);
        ComboCategorie->addItem(AnsiToQString(nom));
    }
    int categorie = 0;
    if (lu) {
        // the category of the file's reason; the file's own when its reason is gone
        const std::optional<ObjetDossier> o = lu->Objet ? LireEnregistrement<ObjetDossier>(lu->Objet) : std::nullopt;
        // Category 2 gives entry 3. The sum is an int, so a stored 255 gives 256 without wrapping,
        // and any value above 4 falls back to the prompt, where a category has to be chosen.
        categorie = (o ? o->Categorie : lu->Categorie) + 1;
        if (categorie > 4) categorie = 0;
    }
    ComboCategorie->setCurrentIndex(categorie);
    RemplirLieux(lu ? lu->Lieu : 0);
    RemplirActeurs(lu ? lu->Victime : 0, lu ? lu->Temoin : 0);
    RemplirAgents(lu ? lu->Agent : 0);
    remplissage_ = false;
    ComboObjetSelect();
    EditCommentaire->DefinirTexte(lu ? lu->Commentaire.Texte() : std::string());
}

// Category from 0 to 3, or -1 while the prompt is shown or nothing is selected.
int TNewFicheCreationDossier::CategorieChoisie() const {
    const int i = ComboCategorie->currentIndex();
    return i >= 1 && i <= 4 ? i - 1 : -1;
}

uint32_t TNewFicheCreationDossier::MotifChoisi() const { return NumeroDeLEntreeCreationDossier(ComboObjet, motifs_); }

// A category is required, and a reason too as soon as the category has at least one. A category
// without reasons can be validated, and the file is then written with reason 0.
bool TNewFicheCreationDossier::PeutValider() const { return CategorieChoisie() >= 0 && (motifs_.empty() || MotifChoisi() != 0); }

// Brings the controls in line with the current choices; called after the reasons are refilled and
// after another reason is picked.
void TNewFicheCreationDossier::MettreAJourEtats() {
    const bool valide = PeutValider();
    BtnValider->setEnabled(valide);
    // In Qt, enabling a parent does not enable children that were disabled explicitly, so the
    // combos FormCreate disabled in the read-only form stay disabled here.
    PanelMotif->setEnabled(CategorieChoisie() >= 0);
    // The comment is also tied to the right, because this call acts on the field itself and would
    // otherwise reopen it in the read-only form.
    EditCommentaire->setEnabled(valide && droit_);
    QPalette p = LabelMotif->palette();
    // A red label tells the user that the chosen category has no reason to offer.
    p.setColor(QPalette::WindowText, CategorieChoisie() >= 0 && motifs_.empty() ? Qt::red : Qt::black);
    LabelMotif->setPalette(p);
}

// Rebuilds the reasons of the current category and picks one. With no category the list is left
// empty.
void TNewFicheCreationDossier::RemplirMotifsDossier() {
    // Read before the combo and the vector are cleared, as the number can no longer be found
    // afterwards.
    const uint32_t avant = MotifChoisi();
    const bool garde = remplissage_;
    remplissage_ = true;
    ComboObjet->clear();
    motifs_.clear();
    const int categorie = CategorieChoisie();
    if (categorie >= 0) {
        // Binds the category so that the walk takes the two arguments NumerosDuParcours passes to
        // it.
        const auto parcours = [categorie](RappelObjetDossier rappel, void* donnees) {
            return ObjetsDossierParcourirCategorie(rappel, uint8_t(categorie), donnees);
        };
        for (uint32_t numero : NumerosDuParcours(UniteObjetsDossier(), parcours))
            if (const auto o = LireEnregistrement<ObjetDossier>(numero)) {
                // Number and entry are added together, and a record that cannot be read adds
                // neither, so the indexes stay aligned.
                motifs_.push_back(numero);
                ComboObjet->addItem(AnsiToQString(o->Libelle.Texte()));
            }
    }
    // the reason chosen stays; else the file's, or the first one for a new file
    int index = IndexDansCreationDossier(motifs_, avant);
    // When an existing file's reason is not in this category, the index is -1 and nothing is
    // selected: the user has to pick a reason rather than have the first one replace it unnoticed.
    if (index < 0) index = ModificationDossier ? IndexDansCreationDossier(motifs_, objet_) : (motifs_.empty() ? -1 : 0);
    ComboObjet->setCurrentIndex(index);
    remplissage_ = garde;
    MettreAJourEtats();
}

// Stacks the panels and fits the form to them. With place and witness shown, y goes 17, 45, 73,
// the box is 73 - 17 + 23 = 79 high and the form 60 + 60 + 79 + 92 + 40 = 331. With no context
// panel the box is hidden and the height is 252.
void TNewFicheCreationDossier::Disposer() {
    int y = 17;
    for (TVyxPanel* p : {PanelVictime, PanelLieu, PanelTemoin}) {
        // Asks whether the panel would show if the box did. isVisible would be false before the
        // form is shown or while the box is hidden, and the box could then not come back.
        if (!p->isVisibleTo(GBContexte)) continue;
        p->SetBounds(2, y, kLargeurCreationDossier - 12, kHauteurContexteCreationDossier);
        y += kHauteurContexteCreationDossier;
    }
    const bool contexte = y > 17;
    const int hauteurContexte = y - 17 + 23;
    int haut = 0;
    PanelBase->SetBounds(0, haut, kLargeurCreationDossier, kHauteurBaseCreationDossier);
    haut += kHauteurBaseCreationDossier;
    PanelMotif->SetBounds(0, haut, kLargeurCreationDossier, kHauteurMotifCreationDossier);
    haut += kHauteurMotifCreationDossier;
    GBContexte->setVisible(contexte);
    if (contexte) {
        GBContexte->setGeometry(4, haut, kLargeurCreationDossier - 8, hauteurContexte);
        haut += hauteurContexte;
    }
    PanelCommentaire->SetBounds(0, haut, kLargeurCreationDossier, kHauteurCommentaireCreationDossier);
    haut += kHauteurCommentaireCreationDossier;
    PanelBoutons->SetBounds(0, haut, kLargeurCreationDossier, kHauteurBoutonsCreationDossier);
    haut += kHauteurBoutonsCreationDossier;
    // the client area only: the window frame and title bar make up the rest of the window's height
    SetClientHeight(haut);
}

// Runs when the category changes, and once from Preparer. Entries 1 and 4 show victim, place and
// witness, entry 2 place and witness, entry 3 and the prompt nothing. DossierPrepare applies the
// same split when it fills the record, so the two have to change together.
void TNewFicheCreationDossier::ComboObjetSelect() {
    for (QWidget* w : std::initializer_list<QWidget*>{PanelLieu, PanelVictime, PanelTemoin}) w->hide();
    switch (ComboCategorie->currentIndex()) {
        case 1:
        case 4:
            PanelVictime->show();
            PanelLieu->show();
            PanelTemoin->show();
            break;
        case 2:
            PanelLieu->show();
            PanelTemoin->show();
            break;
        default: break;
    }
    // Reads which panels are shown, so it has to follow the switch.
    Disposer();
    RemplirMotifsDossier();
}

void TNewFicheCreationDossier::ComboObjetCloseUp() { MettreAJourEtats(); }

void TNewFicheCreationDossier::RemplirLieux(uint32_t choisi) {
    // The earlier state is put back at the end rather than false: Preparer calls this with the
    // flag already set and needs it to stay set for the lists that follow.
    const bool garde = remplissage_;
    remplissage_ = true;
    ComboLieu->clear();
    // Index 0 holds number 0 to match the "none" entry, so choosing that entry reads back as no
    // place.
    lieux_.assign(1, 0);
    ComboLieu->addItem(AnsiToQString(EntreeAucunCreationDossier(ModificationDossier)));
    for (uint32_t numero : NumerosDuParcours(UniteLieuxDossier(), LieuxDossierParcourir))
        if (const auto lieu = LireEnregistrement<LieuDossier>(numero)) {
            lieux_.push_back(numero);
            ComboLieu->addItem(AnsiToQString(lieu->Nom.Texte()));
        }
    // A place that is 0 or no longer listed selects the "none" entry.
    ComboLieu->setCurrentIndex(std::max(0, IndexDansCreationDossier(lieux_, choisi)));
    remplissage_ = garde;
}

// Refills both actor combos together, because they share one vector of numbers: refilling one
// alone would leave the other's indexes pointing at the wrong actors.
void TNewFicheCreationDossier::RemplirActeurs(uint32_t victime, uint32_t temoin) {
    const bool garde = remplissage_;
    remplissage_ = true;
    acteurs_.assign(1, 0);
    std::vector<std::string> noms{EntreeAucunCreationDossier(ModificationDossier)};
    for (uint32_t numero : NumerosDansIndex(UniteActeursDossier(), UniteActeursDossier().Description().IndexNom))
        if (const auto acteur = LireEnregistrement<ActeurDossier>(numero)) {
            acteurs_.push_back(numero);
            noms.push_back(acteur->Nom.Texte());
        }
    for (auto [combo, choisi] : {std::pair{ComboVictime, victime}, std::pair{ComboTemoin, temoin}}) {
        combo->clear();
        for (const std::string& n : noms) combo->addItem(AnsiToQString(n));
        combo->setCurrentIndex(std::max(0, IndexDansCreationDossier(acteurs_, choisi)));
    }
    remplissage_ = garde;
}

void TNewFicheCreationDossier::RemplirAgents(uint32_t choisi) {
    // No flag is needed here, as no change handler is connected to this combo.
    ComboAgent->clear();
    agents_.assign(1, 0);
    ComboAgent->addItem(AnsiToQString(EntreeAucunCreationDossier(ModificationDossier)));
    for (uint32_t numero : NumerosDuParcours(UniteAgents(), AgentsParcourirSaufInspecteurs)) {
        std::string nom;
        FormaterNomAgent(numero, 2, false, false, nom);
        agents_.push_back(numero);
        ComboAgent->addItem(AnsiToQString(nom));
    }
    ComboAgent->setCurrentIndex(std::max(0, IndexDansCreationDossier(agents_, choisi)));
}

void TNewFicheCreationDossier::BtnMotifsClick() {
    SauverPositionsTables();
    OuvrirMotifsDossier();
    // Done whatever the editor did, since reasons may have been added, renamed or removed. The
    // reason selected before is kept if it is still in the category.
    RemplirMotifsDossier();
    RestaurerPositionsTables();
}

void TNewFicheCreationDossier::BtnLieuClick() {
    uint32_t lieu = 0;
    // The list is read again only when the editor answers yes, and the place it hands back becomes
    // the selected one.
    if (EditerEtSelectionnerLieuDossier(this, lieu)) RemplirLieux(lieu);
}

void TNewFicheCreationDossier::BtnVictimeClick() {
    // The witness is remembered by number, not by index, because editing the actors can move the
    // rows.
    const uint32_t temoin = NumeroDeLEntreeCreationDossier(ComboTemoin, acteurs_);
    // the editor leaves the actor chosen current
    if (!EditerActeursDossier()) return;
    RemplirActeurs(NumeroCourant(UniteActeursDossier()), temoin);
}

void TNewFicheCreationDossier::BtnTemoinClick() {
    const uint32_t victime = NumeroDeLEntreeCreationDossier(ComboVictime, acteurs_);
    if (!EditerActeursDossier()) return;
    RemplirActeurs(victime, NumeroCourant(UniteActeursDossier()));
}

// Builds the record from the form, without its pupil, which Enregistrer sets for each record it
// writes.
Dossier TNewFicheCreationDossier::DossierPrepare() const {
    Dossier r;
    DossierVider(r);
    r.Web = publie_;
    const int categorie = CategorieChoisie();
    // A missing category, -1, would turn into 255 in a byte; it is brought to 0. Enregistrer does
    // not get this far without a category.
    r.Categorie = uint8_t(std::max(0, categorie));
    r.Objet = MotifChoisi();
    r.Agent = NumeroDeLEntreeCreationDossier(ComboAgent, agents_);
    r.Date = std::floor(ChoixDate->Date());
    std::string commentaire = EditCommentaire->Texte();
    // The length is counted in bytes of the string: 300 are cut to 255.
    if (commentaire.size() > size_t(kLongueurCommentaireCreationDossier)) commentaire.resize(size_t(kLongueurCommentaireCreationDossier));
    r.Commentaire.Affecter(commentaire);
    // the context that the category has
    if (categorie != kCategorieSocialeCreationDossier) {
        // Hidden combos keep their last choice. A place picked before switching to category 2 is
        // still selected in its combo, but is left out of the record.
        r.Lieu = NumeroDeLEntreeCreationDossier(ComboLieu, lieux_);
        r.Temoin = NumeroDeLEntreeCreationDossier(ComboTemoin, acteurs_);
    }
    // The victim is also left out for category 1, whose form shows place and witness alone.
    if (categorie != kCategorieSocialeCreationDossier && categorie != kCategorieSanteCreationDossier)
        r.Victime = NumeroDeLEntreeCreationDossier(ComboVictime, acteurs_);
    return r;
}

// Writes the form's content and returns how many records were written. It is 0 without the table,
// the right or a valid choice.
int TNewFicheCreationDossier::Enregistrer() {
    if (!UniteDossiers().Table() || !droit_ || !PeutValider()) return 0;
    const Dossier prepare = DossierPrepare();
    if (ModificationDossier) {
        // the file stays its pupil's
        const std::optional<Dossier> lu = LireEnregistrement<Dossier>(dossier_);
        // The file may have gone since the form was opened; nothing is written then.
        if (!lu) return 0;
        Dossier r = prepare;
        r.Eleve = lu->Eleve;
        return DossierModifierDe(dossier_, r) ? 1 : 0;
    }
    int ecrits = 0;
    // One separate file per pupil. A refusal does not stop the others: with three pupils and one
    // refusal the result is 2.
    for (uint32_t eleve : eleves_) {
        Dossier r = prepare;
        r.Eleve = eleve;
        if (DossierCreer(r)) ++ecrits;
    }
    return ecrits;
}

// Runs the form and saves on validation. It answers mrCancel without showing anything when the
// table is missing, when there is neither a file nor a pupil, or when the file cannot be read.
vcl::TModalResult OuvrirDossier(const std::vector<uint32_t>& eleves, uint32_t dossier, double debut, double fin) {
    if (!UniteDossiers().Table() || (dossier == 0 && eleves.empty())) return mrCancel;
    if (dossier != 0 && !LireEnregistrement<Dossier>(dossier)) return mrCancel;
    // Lives until the function returns, so it covers the save as well as the time the form is
    // shown.
    const TDossierEnCreation enCours;
    // The form of the previous run is deleted here, provided it could be taken off the register of
    // open forms.
    if (ficheCreationDossier && DesinscrireFicheOuverte(ficheCreationDossier)) delete ficheCreationDossier;
    ficheCreationDossier = new TNewFicheCreationDossier;
    TNewFicheCreationDossier* f = ficheCreationDossier;
    f->Preparer(eleves, dossier, debut, fin);
    const TModalResult resultat = f->ShowModal();
    // The count of records is not passed on: mrOk tells the caller that the user validated, not
    // how many files were written.
    if (resultat == mrOk) f->Enregistrer();
    // The register gets the address of the pointer along with the form, which remains allocated
    // after the return.
    InscrireFicheOuverte(f, &ficheCreationDossier);
    return resultat;
}

// Creates files for the current pupils within the period shown by the list. The list is refreshed
// only after validation, as a cancelled form has written nothing.
void NouveauDossierDepuisListe() {
    TFicheAffichageInfosEleveDossier* f = FicheDossiersEleve();
    const std::vector<uint32_t> eleves = ElevesCourants();
    if (!f || eleves.empty() || !ModificationDossiersElevePermise()) return;
    if (OuvrirDossier(eleves, 0, f->DebutPeriode, f->FinPeriode) == mrOk) ActualiserListeDossiers();
}

// Opens the file of the list's current row. The right is not tested here, since the form turns
// itself into a viewer without it.
void ModifierDossierLigne() {
    TFicheAffichageInfosEleveDossier* f = FicheDossiersEleve();
    if (!f) return;
    auto* l = f->ListeDossierEleve->Liste;
    // Positions count from 1 after the fixed rows: with one fixed row, grid row 1 is position 1,
    // and the fixed row itself gives 0, which is turned away below.
    const int position = l->Courante().Y - l->FixedRows() + 1;
    const std::optional<LigneDossier> ligne = position >= 1 ? LigneDossierALaPosition(uint32_t(position)) : std::nullopt;
    // A row without a file number, or whose file can no longer be read, opens nothing.
    const std::optional<Dossier> d = ligne && ligne->NumeroDossier ? LireEnregistrement<Dossier>(ligne->NumeroDossier) : std::nullopt;
    if (!d) return;
    OuvrirDossier({d->Eleve}, ligne->NumeroDossier, f->DebutPeriode, f->FinPeriode);
    ActualiserListeDossiers();
}

} // namespace tvl
