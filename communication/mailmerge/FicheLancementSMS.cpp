// The SMS launch dialog of the absence mail merge.
#include "communication/mailmerge/FicheLancementSMS.h"

#include <QRadioButton>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "communication/mailmerge/FicheLancementPublipostage.h"
#include "communication/sms/EnvoiSMS.h"
#include "controls/AdministrationPourEcrans.h"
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
#include "tables/NumerosTables.h"
#include "tables/communication/LancementSMS.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {

using namespace vcl;

namespace {
namespace fichelancementsms {

// Both formats draw one vertically centred line and take an ampersand in a template's label
// literally instead of as a shortcut mark.
constexpr uint32_t kFormatGauche = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kFormatCentre = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr int kLargeur = 530, kHauteurAvecChoix = 270, kHautListe = 30, kHauteurListe = 130, kHauteurBoutons = 40;

// The label of a row whose template is still to choose, cut to 20 bytes. The work table is filled
// with this value and the cell drawing compares labels against it to pick red, so both sides must
// go through here: an uncut text longer than 20 would no longer match.
std::string AChoisir() { return TraduireCle("EcnLancementPublipostageAChoisir").substr(0, 20); }

// The template the chooser left chosen, 0 when it was closed without one.
uint32_t SMSTypeSelectionne(QWidget* ancre) {
    if (!SelectionnerSMSType(ancre)) return 0;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    // The record is read once here so that a non-zero result means it could be read; the two
    // callers dereference their own LireEnregistrement without testing it.
    if (choisis.empty() || !LireEnregistrement<SMSType>(choisis.front())) return 0;
    return choisis.front();
}

} // namespace fichelancementsms
} // namespace

TFicheLancementSMS::TFicheLancementSMS() {
    using namespace fichelancementsms;
    SetName("FicheLancementSMS");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, kLargeur, kHauteurAvecChoix);
    LongSetInitialiser(LignesSMSEnvoyees);

    PanelChoixSMSType = PanneauPlat(this, "PanelChoixSMSType", TAlign::alNone);
    // 270 - 40 - 30 gives 200; ActualiserLancementSMS recomputes the same height whenever the form
    // shrinks or grows.
    PanelChoixSMSType->SetBounds(0, 0, kLargeur, kHauteurAvecChoix - kHauteurBoutons - 30);
    RBSMSTypeDefini = vcl::Child<QRadioButton>(PanelChoixSMSType, "RBSMSTypeDefini").Bounds(8, 6, 510, 20);
    ListeSMSType = vcl::Child<TVyxSortedStringList>(PanelChoixSMSType, "ListeSMSType").Bounds(8, kHautListe, 256, kHauteurListe);
    PanelTexte = PanneauPlat(PanelChoixSMSType, "PanelTexte", TAlign::alNone);
    PanelTexte->SetBounds(272, kHautListe, 250, kHauteurListe + 70);
    Label1 = vcl::Child<TLabel>(PanelTexte, "Label1").Bounds(0, 0, 250, 16);
    Label2 = vcl::Child<TLabel>(PanelTexte, "Label2").Bounds(0, 18, 250, 64);
    Label3 = vcl::Child<TLabel>(PanelTexte, "Label3").Bounds(0, 92, 250, 16);
    Label4 = vcl::Child<TLabel>(PanelTexte, "Label4").Bounds(0, 110, 250, 64);
    for (TLabel* l : {Label2, Label4}) l->SetWordWrap(true);
    RBSMSTypeADefinir = vcl::Child<QRadioButton>(PanelChoixSMSType, "RBSMSTypeADefinir").Bounds(8, kHautListe + kHauteurListe + 6, 256, 20);
    RBSMSTypeADefinir->setProperty("tag", 1);
    // This label and EditChoixSMSType take the list's place, starting at the same top of 30.
    // ActualiserLancementSMS shows either the list or these two, following the checked radio
    // button.
    LabelSMSTypeADefinir = vcl::Child<TLabel>(PanelChoixSMSType, "LabelSMSTypeADefinir").Bounds(8, kHautListe, 256, 40);
    LabelSMSTypeADefinir->SetWordWrap(true);
    EditChoixSMSType = vcl::Child<TVyxPanel>(PanelChoixSMSType, "EditChoixSMSType").Bounds(8, kHautListe + 44, 256, 22);
    EditChoixSMSType->SetBevelOuter(TBevelCut::bvLowered);
    EditChoixSMSType->SetColor(clWhite);

    PanelBoutons = PanneauPlat(this, "PanelBoutons", TAlign::alNone);
    // Escape clicks it from any control of the form
    BtnFermer = vcl::TChild<TButton>(new TBoutonDialogue(PanelBoutons, true)).Caption(TraduireCle("TvlConstFermer"));
    BtnFermer->setObjectName("BtnFermer");
    BtnEnvoyerSMS = vcl::Child<TButton>(PanelBoutons, "BtnEnvoyerSMS").Caption(TraduireCle("EcnLancementSMSEnvoyerLesSMS"));

    // Checked before the connections are made, and setChecked does not emit clicked anyway, so the
    // click handler does not run while the form is being built.
    RBSMSTypeDefini->setChecked(true);
    for (QRadioButton* b : {RBSMSTypeDefini, RBSMSTypeADefinir})
        QObject::connect(b, &QRadioButton::clicked, [this] { RBDefinitionDesSMSClick(); });
    EditChoixSMSType->OnDblClick = [this](TObject*) { EditChoixSMSTypeDblClick(); };
    BtnFermer->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    // OK only ends the modal loop. The sending is done afterwards by LancerEnvoiSMS, while the
    // form object still exists.
    BtnEnvoyerSMS->OnClick = [this](TObject*) { SetModalResult(mrOk); };

    // The list walks the work table through these functions, whose positions match its grid rows
    // from 1. The last one recognises the row without template by SMSType 0, and a position
    // without a row answers false.
    PreparerListeLancement(ListeSMSType, {[](uint32_t p) { return SMSTypesLancementAllerALaPosition(p); }, SMSTypesLancementAllerAuSuivant,
                                          SMSTypesLancementSauverPointeur, SMSTypesLancementRestaurerPointeur, [](uint32_t p) {
                                              const std::optional<TSMSTypeLancement> m = SMSTypeLancementALaPosition(p);
                                              return m && m->SMSType == 0;
                                          }});

    // FormCreate
    RemplirTableSMSTypesLancement();
    // Comes after the table is filled, because it ends by setting the list's row count from that
    // table.
    DeclarerColonnes();
    SetCaption(TraduireCle("EcnLancementSMSTitre"));
    RBSMSTypeDefini->setText(win::ToQString(TraduireCle("EcnLancementSMSTypeDefini")));
    RBSMSTypeADefinir->setText(win::ToQString(TraduireCle("EcnLancementSMSTypeADefinir")));
    LabelSMSTypeADefinir->SetCaption(TraduireCle("EcnLancementSMSCommentaireTypeADefinir"));
    Label1->SetCaption(TraduireCle("EcnLancementSMSLabel1"));
    Label2->SetCaption(TraduireCle("EcnLancementSMSLabel2"));
    Label3->SetCaption(TraduireCle("EcnLancementSMSLabel3"));
    Label4->SetCaption(TraduireCle("EcnLancementSMSLabel4"));
    EnvoiATousAutreType = RBSMSTypeADefinir->isChecked();
    ActualiserLancementSMS();
}

TFicheLancementSMS::~TFicheLancementSMS() {
    // FormDestroy
    LongSetLiberer(LignesSMSEnvoyees);
    // The work table goes with the form, so whatever needs its rows, the sending included, must
    // run before the form is destroyed.
    SMSTypesLancementLiberer();
    SMSTypeChoisi = 0;
}

// Row 0 is the title. The test comes before the cast because a negative row would turn into a huge
// unsigned position, -1 becoming 4294967295.
bool TFicheLancementSMS::AllerALaLigne(int row) { return row >= 1 && SMSTypesLancementAllerALaPosition(uint32_t(row)); }

void TFicheLancementSMS::DeclarerColonnes() {
    using namespace fichelancementsms;
    TVyxSortedStringList* L = ListeSMSType;
    L->SupprimerColonnes();
    // the row the list made current, in red while its template is still to choose
    const auto cellule = [](int colonne) {
        // The row and column arguments are ignored: the text comes from the table's current row,
        // so the list must have moved the table there before drawing. The column is captured when
        // the drawer is created.
        return [colonne](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? clNavy : clWhite;
            c.Font.SetStyle(TFontStyles{});
            const TSMSTypeLancement m = SMSTypeLancementCourant();
            // Red wins over the selection colour, so a selected row still to choose is red on
            // navy. The label is tested rather than SMSType, which lets the row leave red as soon
            // as ChoisirSMSTypeLigne writes a chosen template's label.
            c.Font.SetColor(m.Libelle.Texte() == AChoisir() ? clRed : choisie ? clWhite : clBlack);
            if (colonne == 1) DessinerTexteCellule(c, r, 2, 0, std::to_string(m.NombreEleves), kFormatCentre);
            else DessinerTexteCellule(c, r, 2, 0, m.Libelle.Texte(), kFormatGauche);
        };
    };
    const TEditionColonne edition = [this](TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
        continuer = false;
        // AllerALaLigne must come first, as it makes the edited row the current one that the
        // second test reads. Rows that already have a template ignore the edit.
        if (AllerALaLigne(row) && SMSTypeLancementCourant().SMSType == 0) ChoisirSMSTypeLigne();
    };
    L->AjouterColonne("1", 30, TitreColonneLancement("EcnPublipostageNombre"), nullptr, cellule(1), edition, "");
    L->AjouterColonne("2", 220, TitreColonneLancement("EcnLancementSMSSMSType"), nullptr, cellule(2), edition, "");
    L->DefinirNombreLignes(int(SMSTypesLancementNombre()), 2, 0);
}

void TFicheLancementSMS::RemplirTableSMSTypesLancement() {
    // The qualifier is required: the method of the same name hides the free function, and the call
    // would not compile without it.
    tvl::RemplirTableSMSTypesLancement(fichelancementsms::AChoisir());
    ListeSMSType->DefinirNombreLignes(int(SMSTypesLancementNombre()), 2, 0);
    ActualiserLancementSMS();
}

void TFicheLancementSMS::ActualiserLancementSMS() {
    using namespace fichelancementsms;
    const std::optional<TSMSTypeLancement> premier = SMSTypeLancementALaPosition(1);
    // True when the table's single row is the one without template. Choosing one template for all
    // would then do the same as choosing that row's, so the second radio button and its
    // explanation are hidden.
    const bool seulementSansModele = SMSTypesLancementNombre() == 1 && premier && premier->SMSType == 0;
    RBSMSTypeADefinir->setVisible(!seulementSansModele);
    Label3->SetVisible(!seulementSansModele);
    Label4->SetVisible(!seulementSansModele);
    int hauteur = kHauteurAvecChoix;
    if (seulementSansModele) {
        PanelTexte->SetHeight(ListeSMSType->Height());
        // With the list at top 30 and 130 high, this gives 30 + 130 + 40 + 30 = 230 instead of
        // 270; the choice panel becomes 160 high and the buttons start right under it, at 160.
        hauteur = ListeSMSType->Top() + ListeSMSType->Height() + kHauteurBoutons + 30;
    } else {
        PanelTexte->SetHeight(kHauteurListe + 70);
    }
    SetHeight(hauteur);
    PanelChoixSMSType->SetHeight(hauteur - kHauteurBoutons - 30);
    PanelBoutons->SetBounds(0, hauteur - kHauteurBoutons - 30, kLargeur, kHauteurBoutons);
    BtnFermer->SetBounds(kLargeur - 240, 8, 100, 25);
    BtnEnvoyerSMS->SetBounds(kLargeur - 132, 8, 120, 25);

    const bool defini = RBSMSTypeDefini->isChecked();
    ListeSMSType->SetVisible(defini);
    LabelSMSTypeADefinir->SetVisible(!defini);
    EditChoixSMSType->SetVisible(!defini);
    // In list mode one row with a template is enough, even if the row without one is still to
    // choose. With only that row, or with one template for all, SMSTypeChoisi must be set.
    BtnEnvoyerSMS->setEnabled((ExisteLigneAvecSMSType() && defini) || SMSTypeChoisi != 0);
}

void TFicheLancementSMS::RBDefinitionDesSMSClick() {
    // Both modes share this choice, so changing mode drops it and the button state is recomputed
    // below. Clicking the radio button already checked emits clicked too and also drops it.
    SMSTypeChoisi = 0;
    // the red row no longer shows a template nobody has now
    if (SMSTypeLancementDefinirLibellePremier(fichelancementsms::AChoisir())) ListeSMSType->Invalidate();
    if (RBSMSTypeADefinir->isChecked()) EditChoixSMSType->SetCaption(TraduireCle("EcnLancementPublipostageAChoisirDoubleClick"));
    EnvoiATousAutreType = RBSMSTypeADefinir->isChecked();
    ActualiserLancementSMS();
}

void TFicheLancementSMS::EditChoixSMSTypeDblClick() {
    const uint32_t choisi = fichelancementsms::SMSTypeSelectionne(EditChoixSMSType);
    // Leaving the chooser without a template keeps the previous choice, its caption and the button
    // state.
    if (choisi == 0) return;
    SMSTypeChoisi = choisi;
    EditChoixSMSType->SetCaption(LireEnregistrement<SMSType>(choisi)->Libelle.Texte());
    ActualiserLancementSMS();
}

// Stores the choice in the same SMSTypeChoisi as the panel's double click, but shows it as a row
// label in the list, which has to be redrawn.
void TFicheLancementSMS::ChoisirSMSTypeLigne() {
    const uint32_t choisi = fichelancementsms::SMSTypeSelectionne(ListeSMSType);
    if (choisi == 0) return;
    SMSTypeChoisi = choisi;
    SMSTypeLancementDefinirLibellePremier(LireEnregistrement<SMSType>(choisi)->Libelle.Texte());
    ListeSMSType->Invalidate();
    ActualiserLancementSMS();
}

void TFicheLancementSMS::EnvoyerSMSPublipostage() {
    // Emptied first, so that leaving early below reports no row as sent.
    LongSetVider(LignesSMSEnvoyees);
    EnvoiSMSPublipostage envoi;
    PreparerSMSPublipostage(envoi);
    if (envoi.Nombre == 0) {
        AfficherMessage(true, TraduireCle("EcnAffGrilleAbsRetEleveSMSNonEnvoyes"), TraduireCle("EcnAffGrilleAbsRetEleveErreurEnvoiSMS"), gmSimple,
                        mbOK);
        return;
    }
    // refused or cut: what did not leave is removed; the rows of what the service took before count
    TTableauSMS resultat;
    EnvoyerEtArchiverSMS(envoi.Nombre, envoi.Tableau, &resultat);
    MarquerLignesSMSEnvoyees(envoi, resultat, LignesSMSEnvoyees);
}

// True means only that the dialog was closed with OK, not that a message left: with nothing to
// send it still returns true, and lignesEnvoyees keeps its former content.
bool LancerEnvoiSMS(LongSet& lignesEnvoyees) {
    // Tested before the form is built, so without an establishment number the work table is not
    // even filled.
    if (AdministrationEcrans.NumeroEtablissement().empty()) {
        AfficherMessage(true, TraduireCle("EcnAffGrilleAbsRetEleveNoEtablissementManquant"), "", gmSimple, mbOK);
        return false;
    }
    auto fiche = std::make_unique<TFicheLancementSMS>();
    fiche->ActualiserLancementSMS();
    const bool valide = fiche->ShowModal() == mrOk;
    if (valide) {
        ExecuterAvecFenetrePatienceInterruption(TraduireCle("EcnAffGrilleAbsRetEleveEnvoiSMSEnCours"), [&] { fiche->EnvoyerSMSPublipostage(); },
                                                false, true);
        // Copied before the reset below, since the form's destructor frees this set.
        if (fiche->LignesSMSEnvoyees.Nombre != 0) LongSetCopier(fiche->LignesSMSEnvoyees, lignesEnvoyees);
    }
    fiche.reset();
    return valide;
}

} // namespace tvl
