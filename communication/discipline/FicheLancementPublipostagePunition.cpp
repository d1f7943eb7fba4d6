// The letters of the discipline screens.
#include "communication/discipline/FicheLancementPublipostagePunition.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <memory>
#include <optional>

#include "communication/DialoguePublipostage.h"
#include "communication/discipline/PassagePublipostageDiscipline.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/mail/CourrierHtml.h"
#include "communication/mailmerge/ApercuCourrier.h"
#include "communication/mailmerge/ChoixPublipostage.h"
#include "communication/mailmerge/FicheLancementPublipostage.h"
#include "communication/mailmerge/ImprimanteCourrier.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/Ressources.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/discipline/AffSaisiePunition.h"
#include "schoollife/discipline/AffSaisieSanction.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/FicheListeSanctions.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

using namespace vcl;

// These two hold the last choice made in the launch window and outlive it: the buttons set them
// before closing, and LancerPublipostageEcran copies them into the request. The next window's
// print or e-mail question starts from ImprimerToutDiscipline.
bool ImprimerToutDiscipline = true;
bool EnvoyerEmailDiscipline = false;

namespace {
namespace fichediscipline {

// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an "&" in a label from
// being drawn as an underline.
constexpr uint32_t kFormatGauche = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kFormatCentre = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr int kLargeur = 400, kHauteurAvecChoix = 400, kHauteurSansChoix = 150;
// A TColor is ordered blue, green, red, so this value is a light red, not a light blue.
constexpr TColor kCouleurTitre = TColor(0x00CCCCFF);

QString Texte(const std::string& t) { return win::ToQString(t); }

// Copies the numbers out, then releases the set: the caller's LongSet is spent after this call.
std::vector<uint32_t> Valeurs(LongSet& s) {
    std::vector<uint32_t> v(s.Valeurs, s.Valeurs + s.Nombre);
    LongSetLiberer(s);
    return v;
}

// The screen shown among the four, its kind and its chosen records.
struct EcranDiscipline {
    // `Affiche` says that one of the four screens is shown; `Liste` that it is one of the two list
    // screens rather than a screen of the selected pupils. `Liste` later decides whether the
    // launch window shows its template list.
    bool Affiche = false, Liste = false;
    GenrePublipostageDiscipline Genre = GenrePublipostageDiscipline::Punitions;
    std::vector<uint32_t> Enregistrements;
    // Off for an entry window's records: rebuilt, the screen of the selected pupils would lose the
    // selection the window shows; the window refreshes their rows itself.
    bool RafraichirEleves = true;
};

// The first screen found shown wins, and its selection is read into the set. With none shown,
// `Affiche` stays false and the record list is empty; the set is initialised up front so that
// Valeurs can run on that path too.
EcranDiscipline EcranAffiche() {
    EcranDiscipline e;
    LongSet s;
    LongSetInitialiser(s);
    if (ListePunitionsAffichee()) {
        e = {true, true, GenrePublipostageDiscipline::Punitions, {}};
        PunitionsSelectionneesListe(s);
    } else if (ListeSanctionsAffichee()) {
        e = {true, true, GenrePublipostageDiscipline::Sanctions, {}};
        SanctionsSelectionneesListe(s);
    } else if (AffSaisiePunitionAffichee()) {
        e = {true, false, GenrePublipostageDiscipline::Punitions, {}};
        LireSelectionPunitionsEleves(s);
    } else if (AffSaisieSanctionAffichee()) {
        e = {true, false, GenrePublipostageDiscipline::Sanctions, {}};
        LireSelectionSanctionsEleves(s);
    }
    // Filled last, because each branch above assigns the whole structure and would wipe the
    // records.
    e.Enregistrements = Valeurs(s);
    return e;
}

// Tells whether the shell's mail merge button has something to act on: a punishment or sanction
// screen must be shown and the matching right granted. The two rights are separate, so a user may
// be offered letters for one kind and not for the other.
bool PublipostageDisciplineOffert() {
    // in consultation the base refuses the writes: a letter would leave that no record could tell
    if (ModeAcces == kAccesConsultation) return false;
    if (ListePunitionsAffichee() || AffSaisiePunitionAffichee()) return AdministrationEcrans.AutorisePublipostagePunitions();
    if (ListeSanctionsAffichee() || AffSaisieSanctionAffichee()) return AdministrationEcrans.AutorisePublipostageSanctions();
    return false;
}

// The pupil of a punishment or sanction, 0 when the record can no longer be read. Callers must
// treat 0 as no pupil.
uint32_t EleveDe(GenrePublipostageDiscipline genre, uint32_t n) {
    if (genre == GenrePublipostageDiscipline::Punitions) {
        const auto p = LireEnregistrement<Punition>(n);
        return p ? p->Eleve : 0;
    }
    const auto s = LireEnregistrement<Sanction>(n);
    return s ? s->Eleve : 0;
}

} // namespace fichediscipline
} // namespace

using namespace fichediscipline;

// Builds the whole window, then its rows, then its state. The rows must exist before
// DeclarerColonnes, which takes the row count from them, and `imprimante_` must be known before
// the final update, which enables the buttons from both.
TFicheLancementPublipostagePunition::TFicheLancementPublipostagePunition(GenrePublipostageDiscipline genre, std::vector<uint32_t> enregistrements,
                                                                         bool listeAffichee, const std::string& titre)
    : GenrePublipostage(genre), EnregistrementsPublipostage(std::move(enregistrements)), listeAffichee_(listeAffichee) {
    // std::unique removes only neighbours, hence the sort first: {7, 3, 7} becomes {3, 7, 7}, then
    // {3, 7}. A record chosen twice is thus listed once in the letters.
    std::sort(EnregistrementsPublipostage.begin(), EnregistrementsPublipostage.end());
    EnregistrementsPublipostage.erase(std::unique(EnregistrementsPublipostage.begin(), EnregistrementsPublipostage.end()),
                                      EnregistrementsPublipostage.end());
    SetName("FicheLancementPublipostagePunition");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, kLargeur, kHauteurAvecChoix);
    SetCaption(" " + titre);

    PanelChoixLettreType = PanneauPlat(this, "PanelChoixLettreType", TAlign::alNone);
    PanelChoixLettreType->SetBounds(0, 0, kLargeur, 250);
    ListeModeleCourrier = vcl::Child<TVyxSortedStringList>(PanelChoixLettreType, "ListeModeleCourrier").Bounds(8, 6, kLargeur - 16, 170);
    PanelTexte = PanneauPlat(PanelChoixLettreType, "PanelTexte", TAlign::alNone);
    PanelTexte->SetBounds(8, 180, kLargeur - 16, 68);
    Label1 = vcl::Child<TLabel>(PanelTexte, "Label1").Bounds(0, 0, kLargeur - 16, 16);
    Label2 = vcl::Child<TLabel>(PanelTexte, "Label2").Bounds(0, 16, kLargeur - 16, 48);
    Label2->SetWordWrap(true);
    // the texts the absences' launch shares with this window: they speak of the "one template
    // for all" choice, which this window does not offer
    Label3 = vcl::Child<TLabel>(PanelTexte, "Label3").Bounds(0, 36, kLargeur - 16, 16);
    Label4 = vcl::Child<TLabel>(PanelTexte, "Label4").Bounds(0, 52, kLargeur - 16, 16);
    Label3->SetVisible(false);
    Label4->SetVisible(false);

    Panel1 = PanneauPlat(this, "Panel1", TAlign::alNone);
    Panel1->SetBounds(8, 256, kLargeur - 16, 56);
    const RangeeImprimanteLancement rangee = CreerRangeeImprimanteLancement(Panel1, 80, 200, kLargeur - 16 - 92, 88);
    LabelNomImprimante = rangee.LabelNomImprimante;
    BtnConfigurer = rangee.BtnConfigurer;
    ComboBoxNCopie = rangee.ComboBoxNCopie;

    PanelBoutons = PanneauPlat(this, "PanelBoutons", TAlign::alNone);
    PanelBoutons->SetBounds(0, kHauteurAvecChoix - 75, kLargeur, 40);
    // Escape clicks it from any control of the form, the window active or not.
    BtnFermer = vcl::TChild<TButton>(new TBoutonDialogue(PanelBoutons, true)).Bounds(8, 6, 80, 25).Caption(TraduireCle("EcnLancementPublipostageFermer"));
    BtnFermer->setObjectName("BtnFermer");
    BtnApercu = vcl::Child<TButton>(PanelBoutons, "BtnApercu").Bounds(96, 6, 80, 25).Caption(TraduireCle("EcnLancementPublipostageApercu"));
    BtnImprimer = vcl::Child<TButton>(PanelBoutons, "BtnImprimer").Bounds(184, 6, 80, 25).Caption(TraduireCle("EcnLancementPublipostageImprimer"));
    BtnImprimerMailer =
        vcl::Child<TButton>(PanelBoutons, "BtnImprimerMailer").Bounds(272, 6, 120, 25).Caption(TraduireCle("EcnLancementPublipostageImprimerAvecEMAil"));

    BtnFermer->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    BtnConfigurer->OnClick = [this](TObject*) { BtnConfigurerClick(); };
    BtnApercu->OnClick = [this](TObject*) { BtnApercuClick(); };
    BtnImprimer->OnClick = [this](TObject*) { BtnImprimerClick(); };
    BtnImprimerMailer->OnClick = [this](TObject*) { BtnImprimerMailerClick(); };

    // FormCreate
    CourrierMail = std::make_unique<TCourrierHtml>();
    // The entry at index i stands for i + 1 copies, and LancerPublipostageEcran relies on it:
    // index 2 is read back as 3 copies. Adding an entry in front or leaving a gap would shift the
    // count.
    for (int i = 1; i <= 10; ++i) ComboBoxNCopie->addItem(QString::number(i));
    ComboBoxNCopie->setCurrentIndex(0);
    BtnImprimer->setEnabled(false);
    BtnImprimerMailer->setEnabled(false);
    BtnApercu->setEnabled(false);

    ParcoursListeLancement parcours = ParcoursLignesLancement(curseur_, [this](int row) { return LigneDe(row) != nullptr; });
    // Picks out the rows still waiting for a template: a real line, not a nature's title, with
    // template number 0. The position is a grid row, fixed rows included, as LigneDe expects.
    parcours.SansModele = [this](uint32_t position) {
        const LigneModeleCourrier* l = LigneDe(int(position));
        return l && !l->EstTitre && l->LettreType == 0;
    };
    parcours.Curseur = crDoubleClic;
    // `parcours` is moved away here, so its settings have to be complete before this call.
    PreparerListeLancement(ListeModeleCourrier, std::move(parcours));
    Lignes = ConstruireLignesModeleCourrier(GenrePublipostage, EnregistrementsPublipostage);
    DeclarerColonnes();

    const bool punitions = GenrePublipostage == GenrePublipostageDiscipline::Punitions;
    Label1->SetCaption(TraduireCle("EcnLancementPublipostageLabel1Selectionne"));
    Label2->SetCaption(TraduireCle(punitions ? "EcnLancementPublipostageLabel2Punition" : "EcnLancementPublipostageLabel2Sanction"));
    Label3->SetCaption(TraduireCle("EcnLancementPublipostageLabel3"));
    Label4->SetCaption(TraduireCle("EcnLancementPublipostageLabel4"));

    // Having no printer does not close the window: the preview and the e-mail button stay usable,
    // and only printing and printer set-up are disabled.
    imprimante_ = !AucuneImprimanteCourrier();
    if (!imprimante_) {
        AfficherMessage(true, TraduireCle("EcnPublipostageAucuneImprimante"), "", gmInformation, mbOK);
        LabelNomImprimante->clear();
        BtnConfigurer->setEnabled(false);
    } else {
        LabelNomImprimante->setText(Texte(NomImprimanteCourrier()));
    }
    MettreAJourLancementPublipostage();
}

// `AvecCourriel` means that this form still owns an open connection. After a run
// LancerPublipostageEcran clears it, so the connection is not closed a second time here.
TFicheLancementPublipostagePunition::~TFicheLancementPublipostagePunition() {
    if (AvecCourriel) CourrierMail->Deconnecter();
}

// Turns a grid row into its line: with one fixed row, grid row 3 is Lignes[2]. Fixed rows and rows
// past the last give null, which callers must test. The pointer holds only as long as Lignes is
// not rebuilt.
const LigneModeleCourrier* TFicheLancementPublipostagePunition::LigneDe(int row) const {
    const int i = row - ListeModeleCourrier->Liste->FixedRows();
    return i >= 0 && size_t(i) < Lignes.size() ? &Lignes[size_t(i)] : nullptr;
}

void TFicheLancementPublipostagePunition::DeclarerColonnes() {
    TVyxSortedStringList* L = ListeModeleCourrier;
    L->SupprimerColonnes();
    // Makes the drawing function of one column: 1 the number of records, 2 the template's label, 3
    // the kind's label. The functions returned keep `this` and read Lignes at each drawing, so a
    // changed line needs only an Invalidate to show.
    const auto cellule = [this](int colonne) {
        return [this, colonne](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            const LigneModeleCourrier* l = LigneDe(row);
            const bool choisie = etat & gdSelected;
            if (!l) {
                c.Brush.Color = clWhite;
                return c.FillRect(r);
            }
            if (l->EstTitre) {
                // the nature's name on the row's colour, in the label's column: a cell draws
                // only inside itself
                c.Brush.Color = kCouleurTitre;
                c.Font.SetColor(clBlack);
                c.Font.SetStyle(fsBold);
                // The other columns are only filled with the title colour. The label's first
                // character is left out, so a title's label must hold at least one: substr(1)
                // throws on an empty string.
                if (colonne != 2) return c.FillRect(r);
                return DessinerTexteCellule(c, r, 2, 0, l->Libelle.substr(1), kFormatGauche);
            }
            c.Brush.Color = choisie ? clNavy : clWhite;
            c.Font.SetColor(choisie ? clWhite : clBlack);
            // The last colour set wins: red, for a template still to be chosen, replaces the
            // normal black or the white of a selected row, and the grey below would replace red.
            if (l->Libelle == LibelleModeleAChoisir()) c.Font.SetColor(clRed);
            // Grey marks a template whose record is gone or whose file is absent. The record is
            // read at each drawing, so the colour follows its present state.
            if (colonne == 2 && l->LettreType != 0) {
                const std::optional<LettreType> t = LireEnregistrement<LettreType>(l->LettreType);
                if (!t || !t->FichierPresent) c.Font.SetColor(clGray);
            }
            switch (colonne) {
            case 1: return DessinerTexteCellule(c, r, 2, 0, std::to_string(l->Nombre), kFormatCentre);
            case 2: return DessinerTexteCellule(c, r, 2, 0, l->Libelle, kFormatGauche);
            default: return DessinerTexteCellule(c, r, 2, 0, l->LibelleGenre, kFormatGauche);
            }
        };
    };
    // A cell is not edited as text: the request opens the template choice for its row, and
    // `continuer` is set to false.
    const TEditionColonne edition = [this](TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
        continuer = false;
        ChoisirModeleLigne(row);
    };
    L->AjouterColonne("1", 30, TitreColonneLancement("EcnPublipostageNombre"), nullptr, cellule(1), edition, "");
    // The list of sanctions adds the category column by splitting the label's width, 100 + 135 =
    // 235, so the grid stays as wide in both layouts.
    if (listeAffichee_ && GenrePublipostage == GenrePublipostageDiscipline::Sanctions) {
        L->AjouterColonne("2", 100, TitreColonneLancement("EcnPublipostageLibelle"), nullptr, cellule(2), edition, "");
        L->AjouterColonne("3", 135, TitreColonneLancement("EcnPublipostageCategorie"), nullptr, cellule(3), edition, "");
    } else {
        L->AjouterColonne("2", 235, TitreColonneLancement("EcnPublipostageLibelle"), nullptr, cellule(2), edition, "");
    }
    L->DefinirNombreLignes(int(Lignes.size()), 1, 0);
}

void TFicheLancementPublipostagePunition::ChoisirModeleLigne(int row) {
    const int i = row - ListeModeleCourrier->Liste->FixedRows();
    // Titles and lines that already have a template are passed over: a choice is made only where
    // none exists, and cannot be changed from here afterwards.
    if (i < 0 || size_t(i) >= Lignes.size() || Lignes[size_t(i)].EstTitre || Lignes[size_t(i)].LettreType != 0) return;
    if (!SelectionnerLettreType(ListeModeleCourrier, CategoriesChoixDiscipline(GenrePublipostage, Lignes[size_t(i)].GenreNature))) return;
    // The selection dialogue leaves its answer in ElementsChoisis. Only the first element counts,
    // and 0 stands for an empty answer.
    const std::vector<uint32_t> choisis = ElementsChoisis();
    const uint32_t choisi = choisis.empty() ? 0 : choisis.front();
    // The qualifier is needed: this method has the same name and hides the free function, which
    // records the choice in both the lines and `Choix`. `Choix` is what the preview and the run
    // read.
    tvl::ChoisirModeleLigne(GenrePublipostage, Lignes, size_t(i), choisi, Choix);
    ListeModeleCourrier->Invalidate();
    MettreAJourLancementPublipostage();
}

// Lays the window out and enables its buttons; to be called again after any change to the lines'
// templates. With the list, the printer panel sits at 256 and the buttons at 400 - 75 = 325;
// without it, at 8 and 150 - 75 = 75. The height must be set first, since the buttons' place is
// taken from it.
void TFicheLancementPublipostagePunition::MettreAJourLancementPublipostage() {
    PanelChoixLettreType->SetVisible(listeAffichee_);
    SetHeight(listeAffichee_ ? kHauteurAvecChoix : kHauteurSansChoix);
    Panel1->SetTop(listeAffichee_ ? 256 : 8);
    PanelBoutons->SetTop(Height() - 75);
    BtnFermer->setEnabled(true);
    // One line with a template is enough to go on, even if others still lack theirs. Only the
    // print button also asks for a printer.
    const bool apercu = UneLigneAvecModele(Lignes);
    BtnApercu->setEnabled(apercu);
    BtnImprimer->setEnabled(apercu && imprimante_);
    BtnImprimerMailer->setEnabled(apercu);
}

void TFicheLancementPublipostagePunition::BtnConfigurerClick() {
    ImprimantePanneau.Configurer();
    // The set-up may have ended on another printer, so the name is read again.
    LabelNomImprimante->setText(Texte(NomImprimanteCourrier()));
}

void TFicheLancementPublipostagePunition::BtnApercuClick() {
    std::vector<uint32_t> eleves, modeles;
    // each letter shown lists its group's records, as the run will: one fallback template cannot
    // say which records without template go with which letter when kinds are mixed
    std::vector<std::vector<uint32_t>> parLettre;
    // The three lists run in parallel, one entry per letter. Groups (pupil 12, template 3, records
    // 5 and 9) and (pupil 12, template 4, record 7) give pupils {12, 12}, templates {3, 4} and
    // records {{5, 9}, {7}}. Skipping an entry in one list alone would pair letters with the wrong
    // records.
    for (const GroupeCourrierDiscipline& g : GrouperCourriersDiscipline(GenrePublipostage, EnregistrementsPublipostage, Choix)) {
        eleves.push_back(g.Eleve);
        modeles.push_back(g.LettreType);
        parLettre.push_back(g.Enregistrements);
    }
    if (eleves.empty()) return;
    if (GenrePublipostage == GenrePublipostageDiscipline::Sanctions)
        ApercuPublipostageSanctions(ApercuEleves, eleves, modeles, EnregistrementsPublipostage, Choix.Sanctions, std::move(parLettre));
    else
        ApercuPublipostagePunitions(ApercuEleves, eleves, modeles, EnregistrementsPublipostage, 0, std::move(parLettre));
}

// Prints nothing itself: it sets the mode and closes with mrOk, and LancerPublipostageEcran starts
// the run once the modal loop has ended.
void TFicheLancementPublipostagePunition::BtnImprimerClick() {
    ImprimerToutDiscipline = true;
    EnvoyerEmailDiscipline = false;
    SetModalResult(mrOk);
}

void TFicheLancementPublipostagePunition::BtnImprimerMailerClick() {
    std::vector<uint32_t> eleves;
    // Each pupil is kept once, in record order, and unreadable records are dropped: three records
    // of pupils 12, 12 and 0 give {12}.
    for (const uint32_t n : EnregistrementsPublipostage)
        if (const uint32_t e = EleveDe(GenrePublipostage, n); e && std::find(eleves.begin(), eleves.end(), e) == eleves.end()) eleves.push_back(e);
    // If no guardian of these pupils can be reached by e-mail, the window stays open and the user
    // can still print.
    if (!ElevesOntResponsableJoignableParEmail(eleves)) {
        AfficherMessage(true, TraduireCle("EcnPublipostageAucunEmailSaisi"), "", gmSimple, mbOK);
        return;
    }
    const bool punitions = GenrePublipostage == GenrePublipostageDiscipline::Punitions;
    bool premier = ImprimerToutDiscipline;
    const bool valide = DemanderImpressionOuCourriel(punitions ? "EcnPublipostagePunitionTitre" : "EcnPublipostageSanctionTitre",
                                                     "EcnPublipostageTitreGroupBox", "EcnPublipostageRadioImprimer",
                                                     "EcnPublipostageRadioEmail", ImprimerToutDiscipline, premier);
    if (valide) ImprimerToutDiscipline = EnvoyerEmailDiscipline = premier;
    if (!valide) return;
    // The connection is tried while the window is open, so a failure brings the user back to it
    // instead of starting a run that cannot send.
    if (!CourrierMail->Connecter()) {
        AfficherMessage(true, TraduireCle("EcnCtrlsParametresInternetInvalides"), "", gmSimple, mbOK);
        return;
    }
    // Set only once connected: from here the launch hands the connection to the run, and the
    // destructor would close it if no run took place.
    AvecCourriel = true;
    SetModalResult(mrOk);
}

namespace {

// Carries a launch from the template check to the refreshed screens. The access mode is tested
// again because the overload given its own records does not pass through
// PublipostageDisciplineOffert.
bool LancerPublipostageEcran(const EcranDiscipline& ecran, const std::string& titre) {
    if (ModeAcces == kAccesConsultation) return false;
    // The template files are checked before the window exists, as its cells read FichierPresent
    // from the first drawing.
    PatienterPendantProcedure(TraduireCle("EcnAffLettreTypeRechercheLettres"), [] { VerifierFichiersLettresTypes(); });
    auto fiche = std::make_unique<TFicheLancementPublipostagePunition>(ecran.Genre, ecran.Enregistrements, ecran.Liste, titre);
    const bool valide = fiche->ShowModal() == mrOk;
    if (valide) {
        DemandePublipostageDiscipline d;
        d.Genre = fiche->GenrePublipostage;
        d.Enregistrements = fiche->EnregistrementsPublipostage;
        d.Choix = fiche->Choix;
        d.ImprimerTout = ImprimerToutDiscipline;
        d.EnvoyerEmail = EnvoyerEmailDiscipline;
        d.Copies = fiche->ComboBoxNCopie->currentIndex() + 1;
        // A plain pointer to the form's own mail object, null for a run without e-mail: `fiche`
        // must outlive the run, which is why it is released only at the end.
        d.Courriel = fiche->AvecCourriel ? fiche->CourrierMail.get() : nullptr;
        // the wait window's button is read before each group
        d.Interrompre = [] {
            // The run holds this thread, so pending events are processed here; otherwise a click
            // on the wait window's button would not be seen. PatienterImp may be null, and then
            // nothing interrupts.
            QCoreApplication::processEvents();
            return PatienterImp && PatienterImp->Interrompu;
        };
        ExecuterAvecFenetrePatienter(TraduireCle("EcnPublipostageImpreesionEnCours"), [&] { ExecuterPublipostageDiscipline(d); }, false, true);
        // the run closed the mail connection
        fiche->AvecCourriel = false;
        // The list is refreshed whichever screen started the launch; the pupils' screen only when
        // its selection may be rebuilt.
        if (ecran.Genre == GenrePublipostageDiscipline::Punitions) {
            ActualiserListePunitions();
            if (ecran.RafraichirEleves) ActualiserAffSaisiePunition();
        } else {
            ActualiserListeSanctions();
            if (ecran.RafraichirEleves) ActualiserAffSaisieSanction();
        }
    }
    fiche.reset();
    // True means that the window was accepted, not that every letter went out: an interrupted run
    // also returns true.
    return valide;
}

} // namespace

// Works on the selection of the screen now shown, and returns false without opening anything when
// none of the four is.
bool LancerPublipostagePunitions(const std::string& titre) {
    const EcranDiscipline ecran = EcranAffiche();
    if (!ecran.Affiche) return false;
    return LancerPublipostageEcran(ecran, titre);
}

// Works on the records given, with or without a discipline screen shown. The current screen then
// only decides the layout: a screen of the selected pupils hides the template list, while a list
// screen or none at all shows it.
bool LancerPublipostagePunitions(const std::string& titre, GenrePublipostageDiscipline genre, std::vector<uint32_t> enregistrements) {
    EcranDiscipline ecran = EcranAffiche();
    // the template panel hides on the screens of the selected pupils only
    ecran.Liste = !ecran.Affiche || ecran.Liste;
    ecran.Affiche = true;
    ecran.Genre = genre;
    ecran.Enregistrements = std::move(enregistrements);
    ecran.RafraichirEleves = false;
    return LancerPublipostageEcran(ecran, titre);
}

void InitialiserLancementPublipostagePunition() {
    TRepondeurCoquille r;
    r.Proprietaire = "FicheLancementPublipostagePunition";
    r.Concerne = PublipostageDisciplineOffert;
    // The screen is looked at again at the click, since it may have changed since registration.
    // The title is chosen from the same screens that the launch then reads its records from.
    r.Executer = [](int32_t) {
        const bool punitions = ListePunitionsAffichee() || AffSaisiePunitionAffichee();
        LancerPublipostagePunitions(TraduireCle(punitions ? "EcnMenusPublipostagePunitions" : "EcnMenusPublipostageSanctions"));
    };
    RegistreCoquille().AjouterRepondeur("BtnPublipostage", std::move(r));
}

void FinaliserLancementPublipostagePunition() {}

} // namespace tvl
