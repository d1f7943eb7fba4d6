// The launch dialog of the absence mail merge.
#include "communication/mailmerge/FicheLancementPublipostage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <optional>

#include "communication/DialoguePublipostage.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/mail/CourrierHtml.h"
#include "communication/mailmerge/ApercuCourrier.h"
#include "communication/mailmerge/ChoixPublipostage.h"
#include "communication/mailmerge/ImprimanteCourrier.h"
#include "communication/mailmerge/LancementPublipostage.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/EntreesSelection.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/dialogs/SortiePdf.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "tables/NumerosTables.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/ModelesLancement.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

using namespace vcl;

namespace {
namespace fichelancement {

// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a label
// as a plain character instead of an underline mark.
constexpr uint32_t kFormatGauche = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kFormatCentre = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
// Form heights with and without the template panel. Disposer places the button row 60 above the
// bottom, so a change here moves the buttons too.
constexpr int kHauteurAvecChoix = 375, kHauteurSansChoix = 140;

QString Texte(const std::string& t) { return win::ToQString(t); }

// Context handed to CollecterModele through the walk's untyped pointer: the first two fields are
// the filter, the last one receives the template numbers. The initialiser in
// RemplirListeModelesLancement follows this field order.
struct CollecteModeles {
    bool Stage;
    uint8_t Categorie;
    std::vector<uint32_t> Modeles;
};

bool CollecterModele(void* donnees) {
    auto& c = *static_cast<CollecteModeles*>(donnees);
    const uint32_t n = NumeroCourant(UniteLettresTypes());
    if (const std::optional<LettreType> t = LireEnregistrement<LettreType>(n))
        if (CategorieAccepteeLancement(c.Stage, c.Categorie, t->Categorie)) c.Modeles.push_back(n);
    return false;
}

// Some letter of the run goes to a recipient who cannot be mailed: it can only be printed.
bool UneLettreSansCourriel(const std::vector<uint32_t>& eleves, bool stage) {
    // Stops at the first letter that cannot be mailed. A pupil whose record is gone is passed
    // over, but one without an internship master or without a guardians' record counts as not
    // mailable. A guardian who has no e-mail address matters only if he is a recipient of letters:
    // with guardian 1 mailable and guardian 2 not a recipient, the pupil does not make the answer
    // true.
    for (const uint32_t numero : eleves) {
        const std::optional<Eleve> e = LireEnregistrement<Eleve>(numero);
        if (!e) continue;
        if (stage) {
            const std::optional<MaitreDeStage> m = e->MaitreStage ? LireEnregistrement<MaitreDeStage>(e->MaitreStage) : std::nullopt;
            if (!m || m->Email.Longueur == 0 || !m->DestinataireEmail) return true;
            continue;
        }
        const std::optional<Responsables> f = e->Responsables ? LireEnregistrement<Responsables>(e->Responsables) : std::nullopt;
        if (!f) return true;
        // Ranks start at 1 for ResponsableDestinataireCourrier while the array starts at 0, hence
        // the shift by one on the next line.
        for (uint32_t rang = 1; rang <= 2; ++rang) {
            const BlocResponsable& b = f->R[rang - 1];
            if (ResponsableDestinataireCourrier(*f, rang) && (b.Email.Longueur == 0 || !b.AutorisationEmail)) return true;
        }
    }
    return false;
}

// Only categories 1 and 2 have a title of their own; 0, 19 and the internship categories 14 to 16
// share the third.
std::string CleTitreDialogue(uint8_t categorie) {
    return categorie == 1 ? "EcnPublipostageAbsenceTitre" : categorie == 2 ? "EcnPublipostageRetardTitre" : "EcnPublipostageAutreTitre";
}

} // namespace fichelancement
} // namespace

// Only a single kind gives a precise category. From the screen, genres 4 gives 19, while a
// combined value such as 3 falls back to 0, or to 14 for internships. genreGrille is read only
// when the launch comes neither from the screen nor for internship masters.
uint8_t CategorieLettreLancement(bool stage, bool depuisEcran, uint8_t genres, uint8_t genreGrille) {
    if (stage) return genres == 1 ? 15 : genres == 2 ? 16 : 14;
    if (depuisEcran) return genres == 1 ? 1 : genres == 2 ? 2 : genres == 4 ? 19 : 0;
    return genreGrille == 1 ? 1 : genreGrille == 2 ? 2 : genreGrille == 3 ? 19 : 0;
}

// Tells whether a template of category c may appear in the launch list. Outside internships 0 acts
// as a wildcard on both sides: a run of category 1 takes templates of categories 1 and 0 but not
// 2, and a run of category 0 takes them whatever theirs is. For internships 14 is the general
// category and also takes 15 and 16.
bool CategorieAccepteeLancement(bool stage, uint8_t categorieLettre, uint8_t c) {
    if (stage) return c == categorieLettre || (categorieLettre == 14 && (c == 15 || c == 16));
    return c == categorieLettre || c == 0 || categorieLettre == 0;
}

// Builds the filter for the template chooser, one bit per category number: {0, 1} gives 3 and {14,
// 15} gives 0xC000. A category must stay below 32 to fit in the mask.
uint32_t CategoriesChoixLancement(bool stage, uint8_t categorieLettre) {
    const auto bits = [](std::initializer_list<int> l) {
        uint32_t r = 0;
        for (const int c : l) r |= 1u << c;
        return r;
    };
    if (stage) return categorieLettre == 14 ? bits({14, 15, 16}) : categorieLettre == 15 ? bits({14, 15}) : bits({14, 16});
    switch (categorieLettre) {
    case 0: return bits({0, 1, 2, 19});
    case 1: return bits({0, 1});
    case 2: return bits({0, 2});
    default: return bits({0, 19});
    }
}

// Ties the list to a record walk: the list asks to go to a row, to advance, to save and to restore
// its place, and the cells then read whatever record is current. Row 0 is the fixed title row, so
// list row 1 is position 1 of the walk.
void PreparerListeLancement(TVyxSortedStringList* liste, ParcoursListeLancement parcours) {
    auto* l = liste->Liste;
    l->SetFixedRows(1);
    l->SetFixedCols(0);
    l->SetVyxOptions(AvecModification);
    l->SetDefaultRowHeight(18);
    // parcours is a parameter that ends with this call while the handlers stay on the list, so
    // each handler keeps its own copy of the functions it uses. Capturing parcours by reference
    // would leave them dangling.
    const auto aller = parcours.AllerALaPosition;
    liste->SurAccederAuPremier = [aller](TObject*, TListCoord c) { return c.Y >= 1 && aller(uint32_t(c.Y)); };
    liste->SurAvancer = [suivant = parcours.Suivant](TObject*, TListCoord) { return suivant(); };
    liste->SurSauverPointeurs = [sauver = parcours.Sauver](TObject*) { sauver(); };
    liste->SurRestaurerPointeurs = [restaurer = parcours.Restaurer](TObject*) { restaurer(); };
    // Makes the first selected row current, so that code acting after a click reads that row's
    // record. An empty selection or the title row leaves the current record where it was.
    liste->SurSelection = [liste, aller](TObject*) {
        if (liste->NombreLignesSelectionnees() > 0 && liste->LigneSelectionnee(1) >= 1) aller(uint32_t(liste->LigneSelectionnee(1)));
    };
    l->OnMouseMove = [liste, sansModele = parcours.SansModele, curseur = parcours.Curseur](TObject*, TShiftState, int x, int y) {
        TInfosDessin i;
        liste->CalculerInfosDessin(i);
        const TListCoord c = liste->CalculerCelluleDuPoint(x, y, i);
        // The test on y excludes the empty area under the last row, and c.Y >= 1 the title row.
        // The special pointer shows only over rows that still lack a template.
        const bool main = c.Y >= 1 && y < i.EtendueY && sansModele(uint32_t(c.Y));
        liste->Liste->SetCursor(main ? curseur : TCursor(crDefault));
    };
}

// Builds the same kind of walk for rows that need only a row number. The cursor is captured by
// reference and must outlive the list using the functions; existe is copied. A move to a row that
// does not exist returns false and leaves Courante alone: with three rows and Courante at 3,
// advancing fails and stays on 3.
ParcoursListeLancement ParcoursLignesLancement(CurseurLignesLancement& curseur, std::function<bool(int row)> existe) {
    ParcoursListeLancement parcours;
    parcours.AllerALaPosition = [&curseur, existe](uint32_t position) {
        if (!existe(int(position))) return false;
        curseur.Courante = int(position);
        return true;
    };
    parcours.Suivant = [&curseur, existe] {
        if (!existe(curseur.Courante + 1)) return false;
        ++curseur.Courante;
        return true;
    };
    // Saved places form a stack, so nested save and restore pairs undo each other in reverse
    // order. A restore with nothing saved does nothing.
    parcours.Sauver = [&curseur] { curseur.Pointeurs.push_back(curseur.Courante); };
    parcours.Restaurer = [&curseur] {
        if (curseur.Pointeurs.empty()) return;
        curseur.Courante = curseur.Pointeurs.back();
        curseur.Pointeurs.pop_back();
    };
    return parcours;
}

// Lays out the printer's name, its button and the number of copies from the given widths. With 90,
// 258, 362 and 88 the name starts at 96 and ends at 354, just before the button at 362. The
// widgets belong to panneau; the returned structure only points to them.
RangeeImprimanteLancement CreerRangeeImprimanteLancement(QWidget* panneau, int libelle, int nom, int bouton, int largeurBouton) {
    RangeeImprimanteLancement r;
    r.LabelImprimante = new QLabel(fichelancement::Texte(TraduireCle("EcnLancementPublipostageImprimante")), panneau);
    r.LabelImprimante->setObjectName("LabelImprimante");
    r.LabelImprimante->setGeometry(4, 6, libelle, 20);
    r.LabelNomImprimante = new QLabel(panneau);
    r.LabelNomImprimante->setObjectName("LabelNomImprimante");
    r.LabelNomImprimante->setGeometry(libelle + 6, 6, nom, 20);
    r.BtnConfigurer =
        vcl::Child<TButton>(panneau, "BtnConfigurer").Bounds(bouton, 4, largeurBouton, 25).Caption(TraduireCle("EcnLancementPublipostageConfigurer"));
    r.LabelNCopie = new QLabel(fichelancement::Texte(TraduireCle("EcnLancementPublipostageNbCopies")), panneau);
    r.LabelNCopie->setObjectName("LabelNCopie");
    r.LabelNCopie->setGeometry(4, 32, libelle, 20);
    r.ComboBoxNCopie = new QComboBox(panneau);
    r.ComboBoxNCopie->setObjectName("ComboBoxNCopie");
    r.ComboBoxNCopie->setGeometry(libelle + 6, 30, 56, 22);
    return r;
}

// The lambda keeps the pointer cle, not a copy of the text, so callers must pass a string that
// lasts as long as the column, such as a literal. The key is translated at each drawing.
TDessinColonne TitreColonneLancement(const char* cle) {
    return [cle](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.Font.SetColor(clBlack);
        c.Font.SetStyle(fsBold);
        DessinerTexteCellule(c, r, 2, 1, TraduireCle(cle), fichelancement::kFormatCentre);
    };
}

TFicheLancementPublipostage::TFicheLancementPublipostage() {
    SetName("FicheLancementPublipostage");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 470, fichelancement::kHauteurAvecChoix);

    PanelChoixLettreType = PanneauPlat(this, "PanelChoixLettreType", TAlign::alNone);
    PanelChoixLettreType->SetBounds(0, 0, 470, 250);
    RBCourrierDefini = vcl::Child<QRadioButton>(PanelChoixLettreType, "RBCourrierDefini").Bounds(8, 6, 450, 20);
    ListeModeleCourrier = vcl::Child<TVyxSortedStringList>(PanelChoixLettreType, "ListeModeleCourrier").Bounds(8, 28, 454, 112);
    RBCourrierADefinir = vcl::Child<QRadioButton>(PanelChoixLettreType, "RBCourrierADefinir").Bounds(8, 144, 450, 20);
    LabelCourrierADefinir = vcl::Child<TLabel>(PanelChoixLettreType, "LabelCourrierADefinir").Bounds(26, 170, 190, 20);
    EditChoixLettreType = vcl::Child<TVyxPanel>(PanelChoixLettreType, "EditChoixLettreType").Bounds(220, 168, 242, 22);
    EditChoixLettreType->SetBevelOuter(TBevelCut::bvLowered);
    EditChoixLettreType->SetColor(clWhite);
    PanelTexte = PanneauPlat(PanelChoixLettreType, "PanelTexte", TAlign::alNone);
    PanelTexte->SetBounds(8, 194, 454, 56);
    Label1 = vcl::Child<TLabel>(PanelTexte, "Label1").Bounds(0, 0, 454, 14);
    Label2 = vcl::Child<TLabel>(PanelTexte, "Label2").Bounds(0, 14, 454, 14);
    Label3 = vcl::Child<TLabel>(PanelTexte, "Label3").Bounds(0, 28, 454, 14);
    Label4 = vcl::Child<TLabel>(PanelTexte, "Label4").Bounds(0, 42, 454, 14);

    Panel1 = PanneauPlat(this, "Panel1", TAlign::alNone);
    Panel1->SetBounds(8, 256, 454, 56);
    const RangeeImprimanteLancement rangee = CreerRangeeImprimanteLancement(Panel1, 90, 258, 362, 88);
    LabelImprimante = rangee.LabelImprimante;
    LabelNomImprimante = rangee.LabelNomImprimante;
    BtnConfigurer = rangee.BtnConfigurer;
    LabelNCopie = rangee.LabelNCopie;
    ComboBoxNCopie = rangee.ComboBoxNCopie;

    // Escape clicks it from any control of the form, the window active or not.
    BtnFermer = vcl::TChild<TButton>(new TBoutonDialogue(this, true)).Caption(TraduireCle("EcnLancementPublipostageFermer"));
    BtnFermer->setObjectName("BtnFermer");
    BtnApercu = vcl::Child<TButton>(this, "BtnApercu").Caption(TraduireCle("EcnLancementPublipostageApercu"));
    BtnImprimer = vcl::Child<TButton>(this, "BtnImprimer").Caption(TraduireCle("EcnLancementPublipostageImprimer"));
    BtnPdf = vcl::Child<TButton>(this, "BtnPdf").Caption(TraduireCle("EcnLancementPublipostagePdf"));
    BtnImprimerMailer = vcl::Child<TButton>(this, "BtnImprimerMailer").Caption(TraduireCle("EcnLancementPublipostageImprimerAvecEMAil"));

    RBCourrierDefini->setChecked(true);
    // clicked is sent for a user's click and not for setChecked, so the checks set by code, here
    // and in the initialisation, do not run the handler that clears the chosen template.
    for (QRadioButton* b : {RBCourrierDefini, RBCourrierADefinir})
        QObject::connect(b, &QRadioButton::clicked, [this] { RBDefinitionDesLettresClick(); });
    EditChoixLettreType->OnDblClick = [this](TObject*) { ChoisirLettreTypeSansModele(false); };
    BtnFermer->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    BtnConfigurer->OnClick = [this](TObject*) { BtnConfigurerClick(); };
    BtnApercu->OnClick = [this](TObject*) { BtnApercuClick(); };
    BtnImprimer->OnClick = [this](TObject*) { BtnImprimerClick(); };
    BtnPdf->OnClick = [this](TObject*) { BtnPdfClick(); };
    BtnImprimerMailer->OnClick = [this](TObject*) { BtnImprimerMailerClick(); };
    OnClose = [this](TObject*, TCloseAction&) { FormClose(); };

    // The rows come from the launch's own table of templates, so its walk functions are used
    // directly. The last function marks a row whose Selectionnable is 0, the one for pupils
    // without a template, and answers false for a position with no record.
    PreparerListeLancement(ListeModeleCourrier, {[](uint32_t p) { return ModelesLancementAllerALaPosition(p); }, ModelesLancementAllerAuSuivant,
                                                 ModelesLancementSauverPointeur, ModelesLancementRestaurerPointeur, [](uint32_t p) {
                                                     const std::optional<TModeleLancement> m = ModeleLancementALaPosition(p);
                                                     return m && m->Selectionnable == 0;
                                                 }});
}

TFicheLancementPublipostage::~TFicheLancementPublipostage() {
    // FormDestroy
    ModelesLancementLiberer();
    // Forgets the template chosen for pupils without one, so that the next launch starts with
    // none. LettreTypeUnique is left as it is, and the next initialisation reads it to check the
    // matching radio button.
    LettreTypeParDefaut = 0;
}

// Tests the row before the cast: a negative row would otherwise turn into a huge position.
bool TFicheLancementPublipostage::AllerAuModele(int row) { return row >= 1 && ModelesLancementAllerALaPosition(uint32_t(row)); }

void TFicheLancementPublipostage::InitialiserFIcheLancementPublipostage() {
    LignesTraitees.clear();
    CourrierMail = std::make_unique<TCourrierHtml>();
    // from the absence grid's list, the category of the kind it shows
    const uint8_t genreGrille = AppelDepuisPublipostage || !GrilleAbsRetAffichee() ? 0
                                : EtatAbsRet().GenreSaisie == kSaisieAbsence  ? 1
                                : EtatAbsRet().GenreSaisie == kSaisieRetard   ? 2
                                                                              : 0;
    // Needs PourMaitresDeStage set by the caller, and must come before
    // RemplirListeModelesLancement, which filters the templates with this category.
    CategorieLettre = CategorieLettreLancement(PourMaitresDeStage, AppelDepuisPublipostage, GenresPublipostage, genreGrille);
    Eleves.clear();
    // Emptied first so that a second initialisation does not add the ten numbers again.
    ComboBoxNCopie->clear();
    for (int i = 1; i <= 10; ++i) ComboBoxNCopie->addItem(QString::number(i));
    ComboBoxNCopie->setCurrentIndex(0);
    BtnImprimer->setEnabled(false);
    BtnImprimerMailer->setEnabled(false);
    BtnApercu->setEnabled(false);
    // one template for all kept from the last run is shown as such: under the other choice it would
    // print nothing
    (LettreTypeUnique ? RBCourrierADefinir : RBCourrierDefini)->setChecked(true);
    if (LettreTypeUnique) EditChoixLettreType->SetCaption(TraduireCle("EcnLancementPublipostageAChoisirDoubleClick"));
    // Set before the list is filled, because filling it refreshes the form and that refresh reads
    // imprimante_ to enable or show the buttons.
    imprimante_ = !AucuneImprimanteCourrier();
    RemplirListeModelesLancement();
    DeclarerColonnes();
    Label1->SetCaption(TraduireCle("EcnLancementPublipostageLabel1"));
    Label2->SetCaption(TraduireCle("EcnLancementPublipostageLabel2"));
    Label3->SetCaption(TraduireCle("EcnLancementPublipostageLabel3"));
    Label4->SetCaption(TraduireCle("EcnLancementPublipostageLabel4"));
    // Having no printer does not stop the launch: the dialog goes on with the PDF button in use,
    // and only the printer's name and its configuration drop out.
    if (!imprimante_) {
        AfficherMessage(true, TraduireCle("EcnPublipostageAucuneImprimante"), "", gmSimple, mbOK);
        LabelNomImprimante->clear();
        BtnConfigurer->setEnabled(false);
    } else {
        AfficherNomImprimante();
    }
    Courrier = std::make_unique<TTvlCourrier>(nullptr, true);
    ActualiserFicheLancementPublipostage();
}

void TFicheLancementPublipostage::DeclarerColonnes() {
    TVyxSortedStringList* L = ListeModeleCourrier;
    // Clears the columns before adding them, so a repeated call does not double them.
    L->SupprimerColonnes();
    // the cells of the row the list made current; red on the row still to choose, a template whose
    // file is gone in grey
    const auto cellule = [this](int colonne) {
        // One drawing function is made per column, with the column number captured by value. It
        // ignores the row it is given and reads the current record, so it depends on the walk
        // having moved to that row first.
        return [this, colonne](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? clNavy : clWhite;
            c.Font.SetColor(choisie ? clWhite : clBlack);
            const TModeleLancement m = ModeleLancementCourant();
            // Compares with the first 20 bytes of the translated text only. A longer translation
            // is recognised only if the label held in the row was cut at the same length, so the
            // two limits must stay equal.
            const bool aChoisir = m.Libelle.Texte() == TraduireCle("EcnLancementPublipostageAChoisir").substr(0, 20);
            if (aChoisir) c.Font.SetColor(clRed);
            // The template record is read for the label column only, and not for the red row, so
            // that grey never replaces red. A template whose record is missing is greyed as well.
            if (colonne == 2 && m.Selectionnable == 1 && !aChoisir) {
                const std::optional<LettreType> t = LireEnregistrement<LettreType>(m.LettreType);
                if (!t || !t->FichierPresent) c.Font.SetColor(clGray);
            }
            switch (colonne) {
            case 1: return DessinerTexteCellule(c, r, 2, 0, std::to_string(m.NombreEleves), fichelancement::kFormatCentre);
            case 2: return DessinerTexteCellule(c, r, 2, 0, m.Libelle.Texte(), fichelancement::kFormatGauche);
            default: return DessinerTexteCellule(c, r, 2, 0, m.Categorie.Texte(), fichelancement::kFormatGauche);
            }
        };
    };
    // Sets continuer to false whatever the row, and opens the chooser only for a row without its
    // own template. The row is made current first because ModeleLancementCourant reads the current
    // record.
    const TEditionColonne edition = [this](TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
        continuer = false;
        if (AllerAuModele(row) && ModeleLancementCourant().Selectionnable == 0) ChoisirLettreTypeSansModele(true);
    };
    L->AjouterColonne("1", 30, TitreColonneLancement("EcnPublipostageNombre"), nullptr, cellule(1), edition, "");
    L->AjouterColonne("2", 100, TitreColonneLancement("EcnPublipostageLibelle"), nullptr, cellule(2), edition, "");
    L->AjouterColonne("3", 120, TitreColonneLancement("EcnPublipostageCategorie"), nullptr, cellule(3), edition, "");
    L->DefinirNombreLignes(int(ModelesLancementNombre()), 2, 0);
}

void TFicheLancementPublipostage::RemplirListeModelesLancement() {
    ModelesLancementDefinir();
    const std::optional<LettreType> parDefaut = LettreTypeParDefaut ? LireEnregistrement<LettreType>(LettreTypeParDefaut) : std::nullopt;
    // The row for pupils without a template is added first, with template number 0 and
    // Selectionnable 0, even when no pupil is counted in it. With a default template already
    // chosen it shows that template's label and category. Two accepted templates thus give three
    // rows.
    ModelesLancementAjouter(parDefaut ? parDefaut->Libelle.Texte() : TraduireCle("EcnLancementPublipostageAChoisir"),
                            parDefaut ? ModeleLancementCategorie(LettreTypeParDefaut) : std::string(), 0, 0,
                            ModeleLancementCompterEleves(0));
    // The walk only gathers numbers; the rows are added once it is over, in the order the
    // templates were met.
    fichelancement::CollecteModeles c{PourMaitresDeStage, CategorieLettre, {}};
    LettresTypesParcourir(fichelancement::CollecterModele, &c);
    for (const uint32_t n : c.Modeles)
        ModelesLancementAjouter(LireEnregistrement<LettreType>(n)->Libelle.Texte(), ModeleLancementCategorie(n), 1, n,
                                ModeleLancementCompterEleves(n));
    ListeModeleCourrier->DefinirNombreLignes(int(ModelesLancementNombre()), 2, 0);
    ActualiserFicheLancementPublipostage();
}

void TFicheLancementPublipostage::Disposer() {
    // isVisibleTo tells whether the panel would show once the form does. isVisible would be false
    // before ShowModal and would give the small layout on the first call.
    const bool choix = PanelChoixLettreType->isVisibleTo(this);
    SetHeight(choix ? fichelancement::kHauteurAvecChoix : fichelancement::kHauteurSansChoix);
    Panel1->SetTop(choix ? 256 : 8);
    // With the template panel the height is 375 and the buttons sit at 315, below Panel1, which
    // spans 256 to 312. Without it the height is 140, the buttons are at 80 and Panel1 spans 8 to
    // 64.
    const int haut = Height() - 60;
    BtnFermer->SetBounds(8, haut, 80, 25);
    BtnApercu->SetBounds(96, haut, 80, 25);
    BtnImprimer->SetBounds(184, haut, 80, 25);
    BtnPdf->SetBounds(272, haut, 84, 25);
    BtnImprimerMailer->SetBounds(364, haut, 98, 25);
}

// Recomputes the whole state of the form from the radio buttons, the chosen templates and the
// printer, so each handler that changes one of these ends by calling it. It can be called
// repeatedly without harm to the choices made.
void TFicheLancementPublipostage::ActualiserFicheLancementPublipostage() {
    PanelChoixLettreType->SetVisible(AppelDepuisPublipostage);
    Disposer();
    const bool defini = RBCourrierDefini->isChecked();
    ListeModeleCourrier->SetVisible(defini);
    LabelCourrierADefinir->SetVisible(!defini);
    EditChoixLettreType->SetVisible(!defini);
    const bool modeleChoisi = ModelesLancementUnModeleChoisi();
    BtnFermer->setEnabled(true);
    // set at each refresh: it was found enabled again once the template chooser had closed
    BtnConfigurer->setEnabled(imprimante_);
    // Templates found in the list count only under the first choice, whereas a default template is
    // enough under either. With the single-template choice on and none picked yet, the preview and
    // output buttons stay disabled even if the list holds usable templates.
    const bool apercu = (modeleChoisi && defini) || LettreTypeParDefaut != 0;
    BtnApercu->setEnabled(apercu);
    // Printing needs a printer and the PDF button shows only without one. The mailing button does
    // not depend on the printer, because BtnImprimerMailerClick asks for a PDF file when letters
    // remain to be printed.
    BtnImprimer->setEnabled(apercu && imprimante_);
    BtnPdf->setVisible(!imprimante_);
    BtnPdf->setEnabled(apercu);
    BtnImprimerMailer->setEnabled(apercu);
}

void TFicheLancementPublipostage::RBDefinitionDesLettresClick() {
    // Switching between the two choices drops the template picked under the other one, so it
    // cannot be used unseen. The user must pick again before the single-template choice can print.
    LettreTypeParDefaut = 0;
    // the rows without template show what they will get: nothing chosen any more
    if (ModeleLancementDefinirPremier(TraduireCle("EcnLancementPublipostageAChoisir"), "", 0)) ListeModeleCourrier->Invalidate();
    if (RBCourrierADefinir->isChecked()) EditChoixLettreType->SetCaption(TraduireCle("EcnLancementPublipostageAChoisirDoubleClick"));
    LettreTypeUnique = RBCourrierADefinir->isChecked();
    ActualiserFicheLancementPublipostage();
}

// Picks the template for the pupils who have none, or for everyone under the single-template
// choice. A cancelled chooser, an empty result, number 0 or a record that cannot be read each
// return before LettreTypeParDefaut is touched, so the earlier choice and its display stay.
void TFicheLancementPublipostage::ChoisirLettreTypeSansModele(bool depuisListe) {
    QWidget* ancre = depuisListe ? static_cast<QWidget*>(ListeModeleCourrier) : EditChoixLettreType;
    if (!SelectionnerLettreType(ancre, CategoriesChoixLancement(PourMaitresDeStage, CategorieLettre))) return;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    if (choisis.empty() || choisis.front() == 0) return;
    const std::optional<LettreType> t = LireEnregistrement<LettreType>(choisis.front());
    if (!t) return;
    LettreTypeParDefaut = choisis.front();
    // From the list, the first row takes the label and category of the template and is redrawn;
    // otherwise only the panel's caption shows the choice.
    if (depuisListe) {
        ModeleLancementDefinirPremier(t->Libelle.Texte(), ModeleLancementCategorie(LettreTypeParDefaut), LettreTypeParDefaut);
        ListeModeleCourrier->Invalidate();
    } else {
        EditChoixLettreType->SetCaption(t->Libelle.Texte());
    }
    ActualiserFicheLancementPublipostage();
}

void TFicheLancementPublipostage::AfficherNomImprimante() { LabelNomImprimante->setText(fichelancement::Texte(NomImprimanteCourrier())); }

void TFicheLancementPublipostage::BtnConfigurerClick() {
    ImprimantePanneau.Configurer();
    AfficherNomImprimante();
}

void TFicheLancementPublipostage::ReconstruireEleves() {
    Eleves = ElevesDesCourriersPublipostage();
}

// Fills two parallel lists, one entry per letter: a pupil 12 with templates 4 and 9 gives pupils
// {12, 12} and templates {4, 9}. A pupil without any template adds nothing. Both lists must keep
// the same length, as the preview pairs them by index.
void TFicheLancementPublipostage::ListesApercu(std::vector<uint32_t>& eleves, std::vector<uint32_t>& modeles) {
    ReconstruireEleves();
    eleves.clear();
    modeles.clear();
    for (const uint32_t e : Eleves) {
        LongSet ensemble;
        LongSetInitialiser(ensemble);
        // EleveLettresTypesPublipostage takes no pupil number, so it has to be called through
        // SurEleve for the pupil e.
        SurEleve(e, [&] { EleveLettresTypesPublipostage(ensemble); });
        // A LongSet is read from 1 to Nombre inclusive, unlike the vectors around it.
        for (uint32_t i = 1; i <= ensemble.Nombre; ++i) {
            eleves.push_back(e);
            modeles.push_back(ensemble[i]);
        }
        LongSetLiberer(ensemble);
    }
}

void TFicheLancementPublipostage::BtnApercuClick() {
    std::vector<uint32_t> eleves, modeles;
    ListesApercu(eleves, modeles);
    ApercuPublipostage(ApercuEleves, eleves, modeles, PourMaitresDeStage);
}

void TFicheLancementPublipostage::BtnImprimerClick() {
    // Both flags are written, so an answer left by an earlier mailing cannot mix with a plain
    // print. The letters are produced later, by FormClose, once mrOk has closed the form.
    ChoixPublipostageImprimer = 1;
    ChoixPublipostageEmail = 0;
    SetModalResult(mrOk);
}

void TFicheLancementPublipostage::BtnPdfClick() {
    // without a printer the run's letters go to one file, asked once
    const std::string chemin = ChoisirFichierPdf(TraduireCle("EcnLancementPublipostageNomPdf"));
    // No path means no file was chosen: the dialog stays open and the flags keep their values.
    if (chemin.empty()) return;
    FichierPdf = chemin;
    ChoixPublipostageImprimer = 1;
    ChoixPublipostageEmail = 0;
    SetModalResult(mrOk);
}

// Goes through its checks in order: a reachable recipient, the user's answer, the mail connection,
// then a PDF file if one is needed. Any of them failing leaves the dialog open. The connection
// opened here is kept for FormClose, which passes it to the run.
void TFicheLancementPublipostage::BtnImprimerMailerClick() {
    ReconstruireEleves();
    bool adresse = false;
    // The test for internship masters takes a LongSet and the one for guardians takes the vector,
    // hence the temporary set, which is freed before the result is used.
    if (PourMaitresDeStage) {
        LongSet ensemble;
        LongSetInitialiser(ensemble);
        for (const uint32_t e : Eleves) LongSetAjouter(e, ensemble);
        adresse = ElevesUnMaitreDeStageDestinataireEmail(ensemble);
        LongSetLiberer(ensemble);
    } else {
        adresse = ElevesOntResponsableJoignableParEmail(Eleves);
    }
    if (!adresse) {
        AfficherMessage(true,
                        TraduireCle(PourMaitresDeStage ? "EcnPublipostageAucunEmailSaisiPourMaitreDeStage"
                                                       : "EcnPublipostageAucunEmailSaisiPourResponsables"),
                        "", gmSimple, mbOK);
        return;
    }
    bool premier = ChoixPublipostageImprimer != 0;
    const bool valide = DemanderImpressionOuCourriel(fichelancement::CleTitreDialogue(CategorieLettre), "EcnPublipostageTitreGroupBox",
                                                     "EcnPublipostageRadioImprimer", "EcnPublipostageRadioEmail", premier, premier);
    ChoixPublipostageImprimer = ChoixPublipostageEmail = premier ? 1 : 0;
    if (!valide) return;
    if (!CourrierMail->Connecter()) {
        AfficherMessage(true, TraduireCle("EcnCtrlsParametresInternetInvalides"), "", gmAlerte, mbOK);
        return;
    }
    // without a printer the letters to print go to one file, asked once
    if (!imprimante_ && (ChoixPublipostageImprimer || fichelancement::UneLettreSansCourriel(Eleves, PourMaitresDeStage))) {
        const std::string chemin = ChoisirFichierPdf(TraduireCle("EcnLancementPublipostageNomPdf"));
        if (chemin.empty()) {
            // AvecCourriel is still false here, so FormClose would not close this connection; it
            // has to be closed before giving up.
            CourrierMail->Deconnecter();
            return;
        }
        FichierPdf = chemin;
    }
    // Set only when nothing can stop the launch any more. FormClose relies on it to know that
    // CourrierMail is connected and to be used.
    AvecCourriel = true;
    SetModalResult(mrOk);
}

void TFicheLancementPublipostage::FormClose() {
    if (ModalResult() != mrOk) {
        if (AvecCourriel) CourrierMail->Deconnecter();
        return;
    }
    // Gathers the dialog's answers into one request, so the production functions need not read the
    // form. The request only borrows CourrierMail, which the form owns, and a null Courriel means
    // a run without mail.
    DemandeLancementPublipostage d;
    d.Imprimer = ChoixPublipostageImprimer != 0;
    d.Email = ChoixPublipostageEmail != 0;
    d.Copies = ComboBoxNCopie->currentIndex() + 1;
    d.CategorieLettre = CategorieLettre;
    d.FichierPdf = FichierPdf;
    d.Courriel = AvecCourriel ? CourrierMail.get() : nullptr;
    // the wait window's button is read before each pupil
    d.Interrompre = [] {
        QCoreApplication::processEvents();
        return PatienterImp && PatienterImp->Interrompu;
    };
    // Filled by reference from inside the wait window's procedure and read just after it, once the
    // run is over.
    BilanLancementPublipostage bilan;
    ExecuterAvecFenetrePatienter(
        TraduireCle("EcnPublipostageImpreesionEnCours"),
        [&] { bilan = PourMaitresDeStage ? ProduireCourriersMaitresDeStage(d) : ProduireCourriersPublipostage(d); }, false, true);
    // On a cancelled dialog this line is not reached and the list stays empty, as the
    // initialisation left it; LancerPublipostage uses that to decide whether to touch the caller's
    // set.
    LignesTraitees = bilan.LignesTraitees;
    AvecCourriel = false;
}

bool LancerPublipostage(LongSet& lignesTraitees, const std::string& titre, bool stage) {
    auto fiche = std::make_unique<TFicheLancementPublipostage>();
    // Must come before the initialisation, which derives the letter category and the list of
    // templates from it.
    fiche->PourMaitresDeStage = stage;
    fiche->InitialiserFIcheLancementPublipostage();
    fiche->ActualiserFicheLancementPublipostage();
    fiche->DefinirTextes(titre);
    // Runs after the list is filled and before the dialog appears; the cells read each template's
    // FichierPresent when they are drawn, not when the rows are added.
    PatienterPendantProcedure(TraduireCle("EcnAffLettreTypeRechercheLettres"), [] { VerifierFichiersLettresTypes(); });
    const bool valide = fiche->ShowModal() == mrOk;
    // The caller's set is replaced only if the run treated some row. After a cancel, or a run that
    // treated none, it keeps what it held.
    if (!fiche->LignesTraitees.empty()) {
        LongSetVider(lignesTraitees);
        for (const uint32_t p : fiche->LignesTraitees) LongSetAjouter(p, lignesTraitees);
    }
    // Destroying the form frees the table of templates and clears the default one before the
    // caller goes on; the result and the treated rows have been taken out by then.
    fiche.reset();
    return valide;
}

void TFicheLancementPublipostage::DefinirTextes(const std::string& titre) {
    LabelCourrierADefinir->SetCaption(TraduireCle("EcnLancementPublipostageChoisirCourrier"));
    // The radio buttons use the same translation keys as Label1 and Label3, so a change to either
    // text shows in both places.
    RBCourrierDefini->setText(fichelancement::Texte(TraduireCle("EcnLancementPublipostageLabel1")));
    RBCourrierADefinir->setText(fichelancement::Texte(TraduireCle("EcnLancementPublipostageLabel3")));
    BtnImprimerMailer->SetCaption(TraduireCle("EcnLancementPublipostageImprimerAvecEMAil"));
    SetCaption(" " + titre);
}

} // namespace tvl
