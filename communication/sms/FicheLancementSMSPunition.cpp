// The SMS launch of the punishment and sanction lists.
#include "communication/sms/FicheLancementSMSPunition.h"

#include <QLabel>
#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

#include "communication/TitreBleu.h"
#include "communication/mailmerge/FicheLancementPublipostage.h"
#include "communication/sms/EnvoiSMS.h"
#include "communication/sms/FicheSMSType.h"
#include "controls/AdministrationPourEcrans.h"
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
#include "print/dialogs/PatienterImpression.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/FicheListeSanctions.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr uint32_t kFormatGaucheSMSPunition = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kFormatCentreSMSPunition = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// Cut to 20 characters like the label column it fills. The cell painter compares a row's label
// with this same text to decide on the red, so both must come from here.
std::string LibelleAChoisir() { return TraduireCle("EcnLancementPublipostageAChoisir").substr(0, 20); }

// Gives the template number and, through `eleve`, the pupil of a record. A record that cannot be
// read gives 0 for both, so it ends up on the row without template.
uint32_t SMSTypeDe(GenreSMSDiscipline genre, uint32_t numero, uint32_t& eleve) {
    if (genre == GenreSMSDiscipline::Punitions) {
        if (const auto p = LireEnregistrement<Punition>(numero)) {
            eleve = p->Eleve;
            return p->SMSType;
        }
    } else if (const auto s = LireEnregistrement<Sanction>(numero)) {
        eleve = s->Eleve;
        return s->SMSType;
    }
    eleve = 0;
    return 0;
}

// The records of the list shown, and their kind.
bool EnregistrementsDeLaListe(GenreSMSDiscipline& genre, std::vector<uint32_t>& enregistrements) {
    // The punishments list is asked first, so it wins should both report being shown. With neither
    // shown the vector comes back empty, `genre` keeps the caller's value and the result is false.
    LongSet choisis;
    LongSetInitialiser(choisis);
    bool liste = true;
    if (ListePunitionsAffichee()) {
        genre = GenreSMSDiscipline::Punitions;
        PunitionsSelectionneesListe(choisis);
    } else if (ListeSanctionsAffichee()) {
        genre = GenreSMSDiscipline::Sanctions;
        SanctionsSelectionneesListe(choisis);
    } else {
        liste = false;
    }
    // The numbers are copied out before the set is released, since the vector must outlive it.
    enregistrements.assign(choisis.Valeurs, choisis.Valeurs + choisis.Nombre);
    LongSetLiberer(choisis);
    return liste;
}

bool ServiceSMSPunitionsOffert() {
    // in consultation the base refuses the writes: an SMS would leave that no record could tell
    if (!AdministrationEcrans.ActiviteSMS() || ModeAcces == kAccesConsultation) return false;
    // Each list has its own right: being allowed to send from the punishments does not open the
    // sanctions.
    return (ListePunitionsAffichee() && AdministrationEcrans.AutoriseSMSPunitions()) ||
           (ListeSanctionsAffichee() && AdministrationEcrans.AutoriseSMSSanctions());
}

std::vector<uint32_t> EnvoyerPassageSMSDiscipline(const PassageSMSDiscipline& passage) {
    TTableauSMS resultat;
    EnvoyerEtArchiverSMS(passage.Nombre, passage.Tableau, &resultat);
    std::vector<uint32_t> marques = ConclurePassageSMSDiscipline(passage, resultat);
    // Told after the pass is concluded, so the message box does not hold back the marking of the
    // records.
    if (passage.Manquant) AfficherMessage(true, TraduireCle("EcnLancementSMSPunitionSMSManquant"), "", gmSimple, mbOK);
    return marques;
}

} // namespace

void EnvoyerSMSDiscipline(GenreSMSDiscipline genre, const std::vector<uint32_t>& enregistrements, uint32_t smsTypeChoisi) {
    EnvoyerPassageSMSDiscipline(PreparerPassageSMSDiscipline(genre, enregistrements, smsTypeChoisi));
}

bool EnvoyerSMSEnregistrementDiscipline(GenreSMSDiscipline genre, uint32_t numero, uint32_t smsType, const std::string& texte,
                                        bool dansLesDossiers) {
    const PassageSMSDiscipline passage = PreparerSMSEnregistrementDiscipline(genre, numero, smsType, texte, dansLesDossiers);
    // Nothing prepared means nothing to send or to conclude: the user is told and the caller gets
    // false.
    if (passage.Nombre == 0) {
        AfficherMessage(true, TraduireCle("EcnAffGrilleAbsRetEleveSMSNonEnvoyes"), TraduireCle("EcnAffGrilleAbsRetEleveErreurEnvoiSMS"), gmSimple,
                        mbOK);
        return false;
    }
    // The numbers marked decide the result, so a send that marked no record gives false too.
    return !EnvoyerPassageSMSDiscipline(passage).empty();
}

TFicheLancementSMSPunition::TFicheLancementSMSPunition(GenreSMSDiscipline genre, std::vector<uint32_t> enregistrements)
    : Genre(genre), EnregistrementsSMS(std::move(enregistrements)) {
    // Sorted first because std::unique drops only neighbouring duplicates: {12, 7, 12} becomes {7,
    // 12}. A record left twice would be counted twice in its row.
    std::sort(EnregistrementsSMS.begin(), EnregistrementsSMS.end());
    EnregistrementsSMS.erase(std::unique(EnregistrementsSMS.begin(), EnregistrementsSMS.end()), EnregistrementsSMS.end());
    SetName("FicheLancementSMSPunition");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 300, 330);
    SetCaption(TraduireCle("EcnLancementSMSPunitionTitre"));

    PanelTitre = new QLabel(this);
    PanelTitre->setObjectName("PanelTitre");
    PanelTitre->setGeometry(0, 0, 300, 24);
    PanelTitre->setAlignment(Qt::AlignCenter);
    PeindreTitreBleu(PanelTitre);
    PanelChoixSMSType = PanneauPlat(this, "PanelChoixSMSType", TAlign::alNone);
    PanelChoixSMSType->SetBounds(0, 28, 300, 224);
    ListeSMSType = vcl::Child<TVyxSortedStringList>(PanelChoixSMSType, "ListeSMSType").Bounds(8, 4, 284, 140);
    PanelTexte = PanneauPlat(PanelChoixSMSType, "PanelTexte", TAlign::alNone);
    PanelTexte->SetBounds(8, 150, 284, 72);
    Label1 = vcl::Child<TLabel>(PanelTexte, "Label1").Bounds(0, 0, 284, 18);
    Label2 = vcl::Child<TLabel>(PanelTexte, "Label2").Bounds(0, 18, 284, 54);
    Label2->SetWordWrap(true);
    // the texts the absences' launch shares with this window: its last two lines speak of the
    // "one template for all" choice, which this window does not offer
    Label3 = vcl::Child<TLabel>(PanelTexte, "Label3").Bounds(0, 36, 284, 18);
    Label4 = vcl::Child<TLabel>(PanelTexte, "Label4").Bounds(0, 54, 284, 18);
    Label3->SetVisible(false);
    Label4->SetVisible(false);
    BtnEnvoyerSMS = vcl::Child<TButton>(this, "BtnEnvoyerSMS").Bounds(100, 262, 104, 27);
    // Escape clicks it from any control of the form, the window active or not.
    BtnFermer = vcl::TChild<TButton>(new TBoutonDialogue(this, true)).Bounds(212, 262, 80, 27);
    BtnFermer->setObjectName("BtnFermer");

    // FormCreate
    PanelTitre->setText(win::ToQString(TraduireCle("EcnLancementSMSTitre")));
    Label1->SetCaption(TraduireCle("EcnLancementSMSLabel1"));
    Label2->SetCaption(TraduireCle("EcnLancementSMSLabel2"));
    Label3->SetCaption(TraduireCle("EcnLancementSMSLabel3"));
    Label4->SetCaption(TraduireCle("EcnLancementSMSLabel4"));
    BtnFermer->SetCaption(TraduireCle("TvlConstFermer"));
    BtnEnvoyerSMS->SetCaption(TraduireCle("EcnLancementSMSEnvoyerLesSMS"));
    // The two buttons only close the window with their result; the sending is started by
    // LancerSMSPunitions once ShowModal has returned.
    BtnEnvoyerSMS->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    BtnFermer->OnClick = [this](TObject*) { SetModalResult(mrCancel); };

    // These callbacks look the row up in Lignes when they are called, so they can be installed
    // before ConstruireLignes has filled it. The second one singles out the row whose template
    // number is 0.
    ParcoursListeLancement parcours = ParcoursLignesLancement(curseur_, [this](int row) { return LigneDe(row) != nullptr; });
    parcours.SansModele = [this](uint32_t position) {
        const LigneSMSType* ligne = LigneDe(int(position));
        return ligne && ligne->SMSType == 0;
    };
    parcours.Curseur = crDoubleClic;
    PreparerListeLancement(ListeSMSType, std::move(parcours));
    // Rows before columns: DeclarerColonnes ends by giving the list its number of rows, taken from
    // Lignes.
    ConstruireLignes();
    DeclarerColonnes();
    BtnEnvoyerSMS->setEnabled(true);
}

const LigneSMSType* TFicheLancementSMSPunition::LigneDe(int row) const {
    // The grid counts its title rows, Lignes does not: with one fixed row, grid row 1 is
    // Lignes[0], and grid row 0 gives -1, hence null.
    const int i = row - ListeSMSType->Liste->FixedRows();
    return i >= 0 && size_t(i) < Lignes.size() ? &Lignes[size_t(i)] : nullptr;
}

// Groups the records by template and counts them. Lignes is kept in order while it is built, so a
// binary search finds either the row to add to or the place of a new one. Records with templates
// 3, 0, 3 and 0 give two rows: template 0 with 2 records, then template 3 with 2.
void TFicheLancementSMSPunition::ConstruireLignes() {
    Lignes.clear();
    const std::string aChoisir = LibelleAChoisir();
    for (const uint32_t n : EnregistrementsSMS) {
        LigneSMSType candidate;
        candidate.SMSType = SMSTypeDe(Genre, n, candidate.Eleve);
        const std::optional<SMSType> modele = candidate.SMSType ? LireEnregistrement<SMSType>(candidate.SMSType) : std::nullopt;
        if (modele) {
            candidate.Libelle = modele->Libelle.Texte();
            candidate.LibelleDestinataires = TraduireCle(CleCategorieSMSType(modele->Destinataire, modele->GenreInfo)).substr(0, 30);
        } else {
            // A template number whose record can no longer be read is brought back to 0, so it
            // joins the records without template instead of making a row of its own.
            candidate.SMSType = 0;
            candidate.Libelle = aChoisir;
        }
        const auto cle = [](const LigneSMSType& x) { return std::tie(x.SMSType, x.Libelle); };
        const auto place = std::lower_bound(Lignes.begin(), Lignes.end(), candidate, [&](const LigneSMSType& a, const LigneSMSType& b) { return cle(a) < cle(b); });
        if (place != Lignes.end() && cle(*place) == cle(candidate)) {
            // Only the count changes, which is why the row keeps the pupil of its first record.
            ++place->Nombre;
            continue;
        }
        candidate.Nombre = 1;
        Lignes.insert(place, std::move(candidate));
    }
}

void TFicheLancementSMSPunition::DeclarerColonnes() {
    TVyxSortedStringList* L = ListeSMSType;
    L->SupprimerColonnes();
    // Builds the painter of a column: 1 draws the count, any other the label. The row is looked up
    // at each painting, so a label changed by ChoisirSMSTypeLigne shows after a plain repaint.
    const auto cellule = [this](int colonne) {
        return [this, colonne](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? clNavy : clWhite;
            c.Font.SetColor(choisie ? clWhite : clBlack);
            const LigneSMSType* ligne = LigneDe(row);
            if (!ligne) return c.FillRect(r);
            // Set after the selection's colour, so the label still to be chosen stays red on the
            // navy background as well. Once a template is picked the label differs and the row
            // takes the ordinary colours.
            if (ligne->Libelle == LibelleAChoisir()) c.Font.SetColor(clRed);
            if (colonne == 1) return DessinerTexteCellule(c, r, 2, 0, std::to_string(ligne->Nombre), kFormatCentreSMSPunition);
            DessinerTexteCellule(c, r, 2, 0, ligne->Libelle, kFormatGaucheSMSPunition);
        };
    };
    const TEditionColonne edition = [this](TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
        // Nothing is typed in these cells: both columns open the template chooser and end the
        // entry there.
        continuer = false;
        ChoisirSMSTypeLigne(row);
    };
    L->AjouterColonne("1", 30, TitreColonneLancement("EcnPublipostageNombre"), nullptr, cellule(1), edition, "");
    L->AjouterColonne("2", 220, TitreColonneLancement("EcnLancementSMSSMSType"), nullptr, cellule(2), edition, "");
    // One title row, which LigneDe takes off again when it turns a grid row into a position in
    // Lignes.
    L->DefinirNombreLignes(int(Lignes.size()), 1, 0);
}

void TFicheLancementSMSPunition::ChoisirSMSTypeLigne(int row) {
    const int i = row - ListeSMSType->Liste->FixedRows();
    // A row that already has its template is left alone; only the one with template 0 opens the
    // chooser.
    if (i < 0 || size_t(i) >= Lignes.size() || Lignes[size_t(i)].SMSType != 0) return;
    if (!SelectionnerSMSType(ListeSMSType->Liste->Controle())) return;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    // Nothing chosen, number 0 or an unreadable template all end the same way: an earlier choice
    // and its label stay.
    const std::optional<SMSType> modele = choisis.empty() || choisis.front() == 0 ? std::nullopt : LireEnregistrement<SMSType>(choisis.front());
    if (!modele) return;
    // The choice is held by the window and the row keeps template 0. The guard above therefore
    // still lets it through, and the user can double-click again to change the template.
    SMSTypeChoisi = choisis.front();
    Lignes[size_t(i)].Libelle = modele->Libelle.Texte();
    BtnEnvoyerSMS->setEnabled(true);
    ListeSMSType->Liste->Controle()->update();
}

// Runs in a fixed order: establishment number, records of the list shown, window, sending,
// refresh. The number is checked first so that the user does not choose templates for a batch that
// would be refused.
bool LancerSMSPunitions() {
    if (AdministrationEcrans.NumeroEtablissement().empty()) {
        AfficherMessage(true, TraduireCle("EcnAffGrilleAbsRetEleveNoEtablissementManquant"), "", gmSimple, mbOK);
        return false;
    }
    GenreSMSDiscipline genre = GenreSMSDiscipline::Punitions;
    std::vector<uint32_t> enregistrements;
    if (!EnregistrementsDeLaListe(genre, enregistrements)) return false;
    auto fiche = std::make_unique<TFicheLancementSMSPunition>(genre, std::move(enregistrements));
    // The form stays alive after it closes, because the sending below still reads its records and
    // the template chosen in it.
    const bool envoyer = fiche->ShowModal() == mrOk;
    if (envoyer) {
        // the SMS twin of the wait window: its "Interrompre" cuts the request in progress
        ExecuterAvecFenetrePatienceInterruption(TraduireCle("EcnAffGrilleAbsRetEleveEnvoiSMSEnCours"),
                                                [&] { EnvoyerSMSDiscipline(fiche->Genre, fiche->EnregistrementsSMS, fiche->SMSTypeChoisi); },
                                                false, true);
        // Refreshed once the sending is over, so the list is read again after the records have
        // been marked. The kind was fixed before the window opened and tells which list to
        // refresh.
        if (genre == GenreSMSDiscipline::Punitions) ActualiserListePunitions();
        else ActualiserListeSanctions();
    }
    fiche.reset();
    // True means the user pressed the send button, whatever the service then answered.
    return envoyer;
}

void InitialiserLancementSMSPunition() {
    TRepondeurCoquille r;
    r.Proprietaire = "FicheLancementSMSPunition";
    // The command is offered only while this test holds; the action then reads the list shown and
    // its selection again for itself.
    r.Concerne = ServiceSMSPunitionsOffert;
    r.Executer = [](int32_t) { LancerSMSPunitions(); };
    RegistreCoquille().AjouterRepondeur("BtnSMS", std::move(r));
}

void FinaliserLancementSMSPunition() {}

} // namespace tvl
