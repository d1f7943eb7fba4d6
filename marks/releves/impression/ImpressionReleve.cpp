// The transcript printout: options, the run over the pupils and their recipients, the page table,
// the drawing of one page, the e-mail copies, and the run after each report card.
#include "marks/releves/impression/ImpressionReleve.h"

#include <QCheckBox>
#include <QGroupBox>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>

#include "basefile/EnteteBase.h"
#include "controls/NotesPourEcrans.h"
#include "controls/Patienc3.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "marks/releves/impression/EcnImpressionReleve.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/xml/XmlDocument.h"
#include "print/device/CourrielBulletin.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/engine/VclQrBande.h"
#include "print/options/ParamImpBulletin.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/notes/DonneesReleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

// The options are global: the form's handlers write them at once and the run reads them from here,
// not from the boxes, so a run with no form on screen uses the same values.
TypeImpParametresReleve ImpParametresReleve;
BilanImpressionReleve BilanReleves;
bool EcranReleveAffiche = false;

namespace {

using namespace vcl;

// Loading and saving must use the same set name, or the options would not be found again.
constexpr const char* kOptionsReleve = "impReleveNote";

// Reads a length-prefixed string: the byte at the offset is the length and the characters follow.
// The length is capped by the field's width, so a wrong length byte cannot run into the next
// field.
std::string IdentiteEtablissement(size_t decalage, size_t largeur) {
    const uint8_t* o = ParametresBaseCourante().Coordonnees.data() + decalage;
    return std::string(reinterpret_cast<const char*>(o + 1), std::min<size_t>(o[0], largeur));
}

// A differing scale calls for the legend by itself, a differing coefficient only if the template
// shows coefficients. The legend costs one line of the page in CalculerLignesParPage.
bool Legende(const ContexteReleve& x) {
    return (x.Maquette.AfficherCoefficients && x.AvecCoefficientDifferent) || x.AvecBaremeDifferent;
}
// Decides whether a row is four text lines high instead of three: with appraisals, or when date,
// comment and legend come together.
bool LigneSupplementaire(const ContexteReleve& x) {
    return x.Maquette.AfficherAppreciations || (x.Maquette.AfficherDate && x.Maquette.AfficherCommentaire && Legende(x));
}


TFicheImpNotesReleve* OuverteImpressionReleve = nullptr;

// The base has internship masters to send documents to.
bool BaseGereStages() {
    TTableStockage* t = UniteMaitresDeStage().Table();
    return t && StockageNombreRecords(t) > 0;
}

} // namespace

// The result is the starting text for the two e-mail headers; ChargerOptionsReleve also passes it
// as the fallback when no text was stored. The offsets follow the stored layout, each field taking
// its width plus a length byte: 256 + 1 + 255 gives 512, and 512 + 1 + 10 gives 523.
std::string EnTeteEMailReleveParDefaut(bool maitreDeStage) {
    std::string t = TraduireCle("EcnImpNotesReleveCherMonsieur") + "\r\n\r\n" +
                    TraduireCle(maitreDeStage ? "EcnImpNotesReleveEMailStagiaire" : "EcnImpNotesReleveEMailEnfant") + "\r\n";
    t += ParametresBaseCourante().NomImprime.Texte() + " - " + IdentiteEtablissement(256, 255) + " - " +
         IdentiteEtablissement(512, 10) + " - " + IdentiteEtablissement(523, 30) + " - " + IdentiteEtablissement(698, 50);
    return t;
}

// Cuts c rows into pages, p1 on the first and pn on the others, the footer appraisal counting as
// one more row. With c = 20, a footer, p1 = 12 and pn = 8, the 9 left after the first page need
// two more, so three pages. The second would take the last 8 rows and leave the third with the
// footer alone, so it gives one up: 12, 7 and 1. Without a footer the result is 12 and 8. No rows
// gives no page.
std::vector<TrancheReleve> RepartirLignesReleve(int32_t c, bool pied, int32_t p1, int32_t pn) {
    std::vector<TrancheReleve> r;
    if (c <= 0) return r;
    p1 = std::max(p1, 1);
    pn = std::max(pn, 1);
    const int32_t f = pied ? 1 : 0;
    int32_t pages = 1;
    if (p1 < c + f) pages = (c + f - p1) / pn + ((c + f - p1) % pn != 0 ? 1 : 0) + 1;
    int32_t placees = 0;
    for (int32_t i = 0; i < pages && placees < c; ++i) {
        int32_t e = std::min(i == 0 ? p1 : pn, c - placees);
        // the last page keeps a line beside the footer appraisal
        if (i == pages - 2 && placees + e == c && e > 0) e -= 1;
        // A slice can hold zero rows: with one row, a footer and p1 = 1, the only row moves to the
        // second page and the first keeps just its header.
        r.push_back({placees, e});
        placees += e;
    }
    // never a line lost, whatever the rows per page said
    while (placees < c) {
        const int32_t e = std::min(pn, c - placees);
        r.push_back({placees, e});
        placees += e;
    }
    return r;
}

// A row is three text lines high, four with the extra line. With 1000 of room and lines of 40, 8
// rows fit (1000 / 120), or 6 with the extra line (1000 / 160). At least one is returned even when
// there is no room, so that the paging still advances.
int32_t LignesQuiTiennent(double place, double l, bool extra) {
    if (l <= 0) return 1;
    const int32_t n = int32_t(std::trunc(place / (l * (3 + (extra ? 1 : 0)))));
    return std::max(n, 1);
}

TFicheImpNotesReleve::TFicheImpNotesReleve(QWidget* owner) : TFicheImpNotesReleve(DemandeImpressionRelevesDesEcrans(), owner) {}

// The controls are built even when there is nothing to print, and Erreur carries the reason. The
// empty test looks at the groups or at the classes according to ParGroupes, not at the pupils: an
// empty pupil list is valid and means all the pupils of those classes or groups.
TFicheImpNotesReleve::TFicheImpNotesReleve(DemandeImpressionReleves demande, QWidget* owner) : TForm(owner), demande_(std::move(demande)) {
    Construire();
    // an empty base or selection is told by the dispatcher instead of the form
    if (!UniteEleves().Table() || StockageNombreRecords(UniteEleves().Table()) == 0)
        Erreur = TraduireCle("EcnImpNotesReleveAucuneDonnee");
    else if ((demande_.ParGroupes ? demande_.Groupes : demande_.Classes).empty())
        Erreur = TraduireCle("EcnImpNotesReleveSelectionnezClasse");
}

// Used with a mode other than 0. Construire must come first because it creates the panel that
// receives the mode. SelectionRadio stands in for the panel's radio button, which
// ParcourirElevesReleve reads in mode 0 only.
TFicheImpNotesReleve::TFicheImpNotesReleve(QWidget* owner, uint8_t mode) : TForm(owner), demande_(DemandeImpressionRelevesDesEcrans()) {
    Construire();
    mode_ = mode;
    QRVCLImprimante1->DefinirModeImpression(mode);
    QRVCLReport1.ModeImpression = mode;
    SelectionRadio = true;
}

TFicheImpNotesReleve::~TFicheImpNotesReleve() {
    if (pages_) StockageLibererTable(pages_);
    if (OuverteImpressionReleve == this) OuverteImpressionReleve = nullptr;
}

namespace {
TCheckBox* CaseReleve(QWidget* parent, const char* nom, int l, int t, int w) {
    auto* c = new TCheckBox(parent);
    c->SetName(nom);
    c->SetBounds(l, t, w, 18);
    return c;
}
} // namespace

// Creates the panel, the boxes and the memos and wires each to ImpParametresReleve. No caption or
// value is set here: AfficherOptionsReleve does that once the options are loaded.
void TFicheImpNotesReleve::Construire() {
    setObjectName("FicheImpNotesReleve");
    QRVCLReport1.ImprimeDate = false;
    QRVCLImprimante1 = CreerPanneauImpression(
        this, QRVCLReport1,
        {.Ressources = true, .TailleMin = 6, .TailleMax = 14, .BoutonMail = true, .NumeroPage = false});
    QRVCLImprimante1->MailOnClickButton = [this](QObject*) { QRVCLImprimante1MailOnClickButton(); };
    // The printer's configuration can change paper or orientation, on which EnveloppePossible
    // depends, so the envelope box is enabled or disabled again.
    QRVCLImprimante1->ConfigurationOnClickButton = [this](QObject*) {
        CheckBoxFormatEnveloppe->setEnabled(mode_ == 1 || EnveloppePossible());
    };
    RelierFicheImpression(this);

    auto* destinataires = vcl::Child<QGroupBox>(this, "GroupBoxDestinataires").Bounds(10, 10, 590, 46).Get();
    CBDestEtablissement = CaseReleve(destinataires, "CBDestEtablissement", 10, 20, 190);
    CBDestResponsables = CaseReleve(destinataires, "CBDestResponsables", 205, 20, 170);
    CBDestMaitreDeStage = CaseReleve(destinataires, "CBDestMaitreDeStage", 380, 20, 190);
    auto* contenu = vcl::Child<QGroupBox>(this, "GroupBoxContenu").Bounds(10, 60, 590, 110).Get();
    CheckBoxFormatEnveloppe = CaseReleve(contenu, "CheckBoxFormatEnveloppe", 10, 18, 280);
    CheckBoxCadreAdresse = CaseReleve(contenu, "CheckBoxCadreAdresse", 30, 40, 260);
    CBLibelleLongMatiere = CaseReleve(contenu, "CBLibelleLongMatiere", 300, 18, 280);
    CBAppreciationAnnexe = CaseReleve(contenu, "CBAppreciationAnnexe", 300, 40, 280);
    CheckBoxPleinePage = CaseReleve(contenu, "CheckBoxPleinePage", 10, 64, 280);
    CheckBoxQuadrillage = CaseReleve(contenu, "CheckBoxQuadrillage", 300, 64, 280);
    contenu->setGeometry(10, 60, 590, 88);
    QRVCLImprimante1->AjouterControleMiseEnPage(contenu);
    destinataires->setParent(QRVCLImprimante1->OngletMiseEnPage);
    // The recipients' box takes its place from the contents' box, so it is laid out after that one
    // has been added to the page. The show that follows is needed because setParent hides the
    // widget.
    destinataires->setGeometry(contenu->x(), contenu->geometry().bottom() + 4, 590, 44);
    destinataires->show();
    auto* enteteMail = vcl::Child<QGroupBox>(this, "GroupEnteteMail").Bounds(4, 4, 590, 120).Get();
    auto* enteteMds = vcl::Child<QGroupBox>(this, "GBEnTeteEmailMDS").Bounds(4, 128, 590, 120).Get();
    MemoEnteteEmail = vcl::Child<TMemo>(enteteMail, "MemoEnteteEmail");
    MemoEnteteEmail->setGeometry(8, 20, 574, 92);
    MemoMDS = vcl::Child<TMemo>(enteteMds, "MemoMDS");
    MemoMDS->setGeometry(8, 20, 574, 92);
    QRVCLImprimante1->AjouterControleOptions(enteteMail);
    QRVCLImprimante1->AjouterControleOptions(enteteMds);
    QRVCLImprimante1->SetOptions_Affichage(true);
    // AfficherOptionsReleve pairs these boxes with its list of titles by position, so both lists
    // must keep the same order.
    groupes_ = {destinataires, contenu, enteteMail, enteteMds};

    // The reference names the global options, which outlive the form, so the handlers below can
    // keep it after this method returns.
    TypeImpParametresReleve& o = ImpParametresReleve;
    // Grid and full page exclude each other: turning one on clears both the option and the box of
    // the other, here and in the next handler. Turning one off leaves the other off.
    CheckBoxQuadrillage->OnClick = [this, &o](TObject*) {
        o.Quadrillage = CheckBoxQuadrillage->Checked();
        if (o.Quadrillage) {
            o.PleinePage = false;
            CocherSansEvenement(CheckBoxPleinePage, false);
        }
    };
    CheckBoxPleinePage->OnClick = [this, &o](TObject*) {
        o.PleinePage = CheckBoxPleinePage->Checked();
        if (o.PleinePage) {
            o.Quadrillage = false;
            CocherSansEvenement(CheckBoxQuadrillage, false);
        }
    };
    // With the envelope format the run sets its own margins, so their entry is closed. The address
    // frame makes sense only with the envelope and follows it.
    CheckBoxFormatEnveloppe->OnClick = [this, &o](TObject*) {
        o.FormatEnveloppe = CheckBoxFormatEnveloppe->Checked();
        QRVCLImprimante1->ActiverSaisieMarges(!o.FormatEnveloppe);
        CheckBoxCadreAdresse->setEnabled(o.FormatEnveloppe && CheckBoxFormatEnveloppe->isEnabled());
    };
    // The recipients are a bit mask: 1 for the establishment, 6 for the two guardians together, 8
    // for the internship master. All three boxes are read again at each click. Starting from the
    // default 2, ticking the establishment gives 7, because the ticked guardians' box turns 2 into
    // 6 before 1 is added.
    auto destinatairesClick = [this, &o](TObject*) {
        uint8_t d = o.Destinataires;
        d = CBDestResponsables->Checked() ? uint8_t(d | 6) : uint8_t(d & ~6);
        d = CBDestMaitreDeStage->Checked() ? uint8_t(d | 8) : uint8_t(d & ~8);
        d = CBDestEtablissement->Checked() ? uint8_t(d | 1) : uint8_t(d & ~1);
        o.Destinataires = d;
    };
    CBDestEtablissement->OnClick = destinatairesClick;
    CBDestResponsables->OnClick = destinatairesClick;
    CBDestMaitreDeStage->OnClick = destinatairesClick;
    CBLibelleLongMatiere->OnClick = [this, &o](TObject*) { o.LibelleLongMatiere = CBLibelleLongMatiere->Checked(); };
    CBAppreciationAnnexe->OnClick = [this, &o](TObject*) { o.AppreciationAnnexe = CBAppreciationAnnexe->Checked(); };
    CheckBoxCadreAdresse->OnClick = [this, &o](TObject*) { o.AvecCadre = CheckBoxCadreAdresse->Checked(); };
    // one trailing line break is the memo's, not the header's
    auto texteMemo = [](TMemo* m) {
        std::string t = m->Text();
        // Exactly one line break is removed, so blank lines typed at the end of the header are
        // kept apart from the last one.
        if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0) t.resize(t.size() - 2);
        else if (!t.empty() && t.back() == '\n') t.pop_back();
        return t;
    };
    QObject::connect(MemoEnteteEmail, &QPlainTextEdit::textChanged, this,
                     [this, &o, texteMemo] { o.EnTeteEMailResponsables = texteMemo(MemoEnteteEmail); });
    QObject::connect(MemoMDS, &QPlainTextEdit::textChanged, this, [this, &o, texteMemo] { o.EnTeteEMailMDS = texteMemo(MemoMDS); });
    OuverteImpressionReleve = this;
}

// Fills the options from the stored set, or with defaults when there is none: guardians as
// recipients, all the switches off and the standard e-mail headers. It does not touch the boxes,
// so AfficherOptionsReleve must follow wherever the form is shown.
void TFicheImpNotesReleve::ChargerOptionsReleve() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsReleve);
    TypeImpParametresReleve& o = ImpParametresReleve;
    if (QRVCLImprimante1 && QRVCLImprimante1->Pret()) QRVCLImprimante1->ChargerProprietes(p, false);
    uint8_t d = 2;
    // The byte is set back to 2 when the record cannot be read, so the default holds whatever the
    // failed read left in it.
    if (p && !p->LireEnregistrement("Destinataires", &d, 1)) d = 2;
    o.Destinataires = d;
    auto b = [p](const char* cle) { return p ? p->LireBooleen(cle, false) : false; };
    o.FormatEnveloppe = b("FormatEnveloppe");
    o.AvecCadre = b("AvecCadre");
    o.LibelleLongMatiere = b("LibelleLongMatiere");
    o.AppreciationAnnexe = b("AppreciationAnnexe");
    o.Quadrillage = b("Quadrillage");
    // If both were stored as true the grid wins, which keeps the exclusion the click handlers
    // enforce.
    o.PleinePage = b("PleinePage") && !o.Quadrillage;
    o.EnTeteEMailResponsables = EnTeteEMailReleveParDefaut(false);
    o.EnTeteEMailMDS = EnTeteEMailReleveParDefaut(true);
    if (p) {
        p->LireChaine("EnTeteEMailResponsables", EnTeteEMailReleveParDefaut(false), o.EnTeteEMailResponsables);
        p->LireChaine("EnTeteEMailMDS", EnTeteEMailReleveParDefaut(true), o.EnTeteEMailMDS);
    }
}

// The set is emptied and rewritten, so an option not added here is lost at the next save; a new
// one needs its line both here and in ChargerOptionsReleve. The panel's own properties go into the
// same set, hence after Vider.
void TFicheImpNotesReleve::SauverOptionsReleve() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsReleve);
    if (!p) return;
    p->Vider();
    if (QRVCLImprimante1->Pret()) QRVCLImprimante1->SauverProprietes(p);
    const TypeImpParametresReleve& o = ImpParametresReleve;
    p->AjouterEnregistrement("Destinataires", &o.Destinataires, 1);
    p->AjouterBooleen("FormatEnveloppe", o.FormatEnveloppe);
    p->AjouterBooleen("AvecCadre", o.AvecCadre);
    p->AjouterBooleen("LibelleLongMatiere", o.LibelleLongMatiere);
    p->AjouterBooleen("AppreciationAnnexe", o.AppreciationAnnexe);
    p->AjouterBooleen("Quadrillage", o.Quadrillage);
    p->AjouterBooleen("PleinePage", o.PleinePage);
    for (auto [cle, v] : {std::pair<const char*, const std::string*>{"EnTeteEMailResponsables", &o.EnTeteEMailResponsables},
                          {"EnTeteEMailMDS", &o.EnTeteEMailMDS}}) {
        TValeur x;
        x.Type = tvChaine;
        x.Chaine = *v;
        p->Ajouter(cle, x);
    }
}

// The order matters: the options are loaded before they are shown, and the transcript context is
// initialised before AfficherOptionsReleve because EnveloppePossible reads its template.
void TFicheImpNotesReleve::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 615, mode_ == 1 ? 470 : 600,
                            TraduireCle("EcnImpNotesReleveImpressionReleve"));
    ChargerOptionsReleve();
    QRVCLImprimante1->SetA_NomEtablissement(ParametresBaseCourante().NomImprime.Texte());
    QRVCLImprimante1->SetA_Titre(TraduireCle("EcnNoteReleveDeNotes"));
    if (mode_ == 0) {
        QRVCLImprimante1->AfficherRessourceTout(false);
        QRVCLImprimante1->DefinirLibelleSelection(TraduireCle("EcnImpNotesReleveElevesSelectionnes"));
        QRVCLImprimante1->DefinirLibelleExtraction(TraduireCle("EcnImpNotesReleveElevesDesClasses"));
        QRVCLImprimante1->DefinirNombreSelection(int32_t(demande_.Eleves.size()), true);
        // With no pupil picked, the choice starts on all the pupils of the classes.
        if (demande_.Eleves.empty()) QRVCLImprimante1->CocherRessourceExtraction(true);
    }
    // the envelope needs the template of the classes printed: the first selected one's
    TTableStockage* tc = UniteClasses().Table();
    const uint32_t classe = !demande_.Classes.empty() ? demande_.Classes.front()
                            : tc                              ? StockageNumeroRecordCourant(tc)
                                                              : 0;
    InitialiserContexteReleve(releve_, classe, ContexteCalculAffiche());
    AfficherOptionsReleve();
}

// Copies the options to the controls without going through the click handlers, which would write
// back values read from boxes not yet filled.
void TFicheImpNotesReleve::AfficherOptionsReleve() {
    const TypeImpParametresReleve& o = ImpParametresReleve;
    CBDestEtablissement->SetCaption(TraduireCle("EcnImpNotesReleveDestEtablissement"));
    CBDestResponsables->SetCaption(TraduireCle("EcnImpNotesReleveDestResponsables"));
    CBDestMaitreDeStage->SetCaption(TraduireCle("EcnImpNotesReleveDestMaitreDeStage"));
    CheckBoxFormatEnveloppe->SetCaption(TraduireCle("EcnImpNotesReleveFormatEnveloppe"));
    CheckBoxCadreAdresse->SetCaption(TraduireCle("EcnImpNotesReleveCadreAdresse"));
    CBLibelleLongMatiere->SetCaption(TraduireCle("EcnImpNotesReleveLibelleLong"));
    CBAppreciationAnnexe->SetCaption(TraduireCle("EcnImpNotesReleveAppreciationAnnexe"));
    CheckBoxPleinePage->SetCaption(TraduireCle("EcnImpNotesRelevePleinePage"));
    CheckBoxQuadrillage->SetCaption(TraduireCle("EcnImpNotesReleveQuadrillage"));
    const char* titres[] = {"EcnImpNotesReleveChoixDestinataires", "EcnImpNotesReleveContenu", "EcnImpNotesReleveEnteteEmail",
                            "EcnImpNotesReleveEnteteEmailMDS"};
    for (size_t i = 0; i < groupes_.size(); ++i) groupes_[i]->setTitle(win::ToQString(" " + TraduireCle(titres[i]) + " "));
    QRVCLImprimante1->DefinirLibelleOptions(TraduireCle("EcnImpNotesReleveParametresEmail"));
    CBDestMaitreDeStage->setVisible(BaseGereStages());
    // In a base without internship masters the box is hidden and unticked even if the option holds
    // bit 8. The bit stays in the option until one of the recipients' boxes is clicked.
    CocherSansEvenement(CBDestMaitreDeStage, (o.Destinataires & 8) && BaseGereStages());
    QRVCLImprimante1->ActiverSaisieMarges(!o.FormatEnveloppe);
    CheckBoxFormatEnveloppe->setEnabled(mode_ == 1 || EnveloppePossible());
    CheckBoxCadreAdresse->setEnabled(o.FormatEnveloppe && CheckBoxFormatEnveloppe->isEnabled());
    CocherSansEvenement(CheckBoxFormatEnveloppe, o.FormatEnveloppe);
    CocherSansEvenement(CheckBoxCadreAdresse, o.AvecCadre);
    CocherSansEvenement(CheckBoxPleinePage, o.PleinePage);
    CocherSansEvenement(CheckBoxQuadrillage, o.Quadrillage);
    CocherSansEvenement(CBLibelleLongMatiere, o.LibelleLongMatiere);
    CocherSansEvenement(CBAppreciationAnnexe, o.AppreciationAnnexe);
    CocherSansEvenement(CBDestEtablissement, o.Destinataires & 1);
    CocherSansEvenement(CBDestResponsables, o.Destinataires & 6);
    // Both texts are copied before the memos are touched, since setting a memo's text raises
    // textChanged, whose handler writes to the very option being shown.
    const std::string r = o.EnTeteEMailResponsables, m = o.EnTeteEMailMDS;
    MemoEnteteEmail->SetText(r);
    MemoMDS->SetText(m);
}

void TFicheImpNotesReleve::FormClose() { SauverOptionsReleve(); }

// The panel's date, header and footer are turned off and their texts emptied, because the
// transcript's column draws its own title line.
void TFicheImpNotesReleve::QRVCLImprimante1InitialiserLesParametres() {
    QRVCLImprimante1->SetDateAffichage(false);
    QRVCLImprimante1->SetEnteteAffichage(false);
    QRVCLImprimante1->SetPiedAffichage(false);
    QRVCLImprimante1->SetA_PiedPage("");
    QRVCLImprimante1->SetA_TitrePage("");
}

void TFicheImpNotesReleve::QRVCLImprimante1ClickButton(uint32_t bouton) {
    LancerImpressionReleve(bouton, false, 0, nullptr, false);
}

// An envelope needs a template that shows the address and a portrait A4 sheet. Sizes are in
// millimetres with less than one of tolerance: 209.5 by 297 passes, 216 by 279 does not.
bool TFicheImpNotesReleve::EnveloppePossible() const {
    const TQRVCLReport& r = QRVCLReport1;
    const bool a4 = std::fabs(r.PageWidth() - 210) < 1 && std::fabs(r.PageLength() - 297) < 1;
    return releve_.Maquette.AfficherAdresse && r.PageOrientation == report::Orientation::Portrait && a4;
}

// Clearing releveGarde_ tells PreparerPagesExemplaire that releve_ holds a new pupil, to be stored
// once for all his copies; without it the pages would point to the previous pupil's transcript.
// With finir false the caller finishes the lines itself, after checking that there are marks.
void TFicheImpNotesReleve::CalculerEleve(uint32_t classe, uint32_t eleve, bool finir) {
    releveGarde_ = false;
    CalculerReleveEleve(releve_, classe, eleve, ContexteCalculAffiche());
    QRVCLReport1.PageOrientation =
        releve_.Maquette.OrientationPortrait ? report::Orientation::Portrait : report::Orientation::Landscape;
    if (finir) CalculerLignes(releve_, true);
}

// Runs one printout: prepares the report, builds the page table pupil by pupil while mailing
// copies if asked, then prints the table. With externe, only the given pupil and recipient are
// handled and the recipients chosen in the options are not consulted. The result is true once the
// pages were prepared, even if the printing was then given up; BilanReleves.Imprime tells that
// part.
bool TFicheImpNotesReleve::LancerImpressionReleve(uint32_t bouton, bool modeCourriel, uint32_t eleve,
                                                  const DestinataireDocument* destinataire, bool externe) {
    if (bouton == 3) {
        Close();
        return false;
    }
    BilanReleves = BilanImpressionReleve{};
    eleve_ = eleve;
    if (mode_ != 0) {
        // In mode 2 the form is run without FormShow, so the stored options are loaded here.
        if (mode_ == 2) ChargerOptionsReleve();
        if (QRVCLImprimante1->Pret()) {
            if (SelectionRadio) QRVCLImprimante1->CocherRessourceSelection(true);
            else QRVCLImprimante1->CocherRessourceExtraction(true);
        }
    }
    if (!externe && AucunDestinataireChoisi(ImpParametresReleve.Destinataires)) return false;

    TQRVCLReport& r = QRVCLReport1;
    TTableStockage* te = UniteEleves().Table();
    TTableStockage* tc = UniteClasses().Table();
    // The run moves the current record of these tables, and the screens and the calling run rely
    // on it, so the positions are held until the method returns.
    TPositionSauvee pe(te), pc(tc);
    std::unique_ptr<TPositionSauvee> pr;
    if (UniteResponsables().Table()) pr = std::make_unique<TPositionSauvee>(UniteResponsables().Table());
    std::unique_ptr<TPositionSauvee> pm;
    if (UniteMaitresDeStage().Table()) pm = std::make_unique<TPositionSauvee>(UniteMaitresDeStage().Table());

    // the page draws its own title line: the panel's header is off for the run
    const bool entete = r.ImprimeEnteteDePage;
    titreEntete_ = entete;
    r.ImprimeEnteteDePage = false;
    const double debutAnnee = PremiereDateAnneeRelations();
    // A given pupil brings his own class, looked up over the 365 days from the first date of the
    // year; otherwise the current class is used, or 0 if there is none.
    classe_ = eleve ? LireClasseEleveEntreDates(eleve, debutAnnee, debutAnnee + 364)
                    : (tc && StockageNumeroRecordCourant(tc) ? StockageNumeroRecordCourant(tc) : 0);
    // After a report card the current class takes precedence over the one looked up.
    if (externe && tc && StockageNumeroRecordCourant(tc)) classe_ = StockageNumeroRecordCourant(tc);
    InitialiserContexteReleve(releve_, classe_, ContexteCalculAffiche());
    r.PageOrientation =
        releve_.Maquette.OrientationPortrait ? report::Orientation::Portrait : report::Orientation::Landscape;

    // the paper is the printer's: the envelope needs an A4 sheet
    r.SetPrinter(VyxPrinter().Handle());
    // Kept in the order top, right, bottom, left, which Restaurer follows when it puts them back.
    // They are read before the envelope's margins replace them.
    const double marges[4] = {r.TopMargin(), r.RightMargin(), r.BottomMargin(), r.LeftMargin()};
    const bool enveloppe = EnveloppeActive();
    enveloppe_ = enveloppe;
    // whatever ends the run, the user's margins, the header and the page table come back
    struct Restaurer {
        TFicheImpNotesReleve& f;
        const double* marges;
        bool enveloppe, entete;
        ~Restaurer() {
            TQRVCLReport& r = f.QRVCLReport1;
            if (f.pages_) StockageLibererTable(f.pages_);
            f.pages_ = nullptr;
            // calcules_ is about to be emptied, so the transcript numbered dernierDessine_ is
            // first moved into releve_. The number counts from 1, and 0 leaves releve_ as it is.
            if (f.dernierDessine_ > 0 && f.dernierDessine_ <= f.calcules_.size())
                f.releve_ = std::move(f.calcules_[f.dernierDessine_ - 1]);
            f.calcules_.clear();
            f.releveGarde_ = false;
            f.dernierDessine_ = 0;
            f.courrielTraite_ = false;
            f.enveloppe_ = false;
            if (enveloppe) {
                r.SetTopMargin(marges[0]);
                r.SetRightMargin(marges[1]);
                r.SetBottomMargin(marges[2]);
                r.SetLeftMargin(marges[3]);
            }
            r.ImprimeEnteteDePage = entete;
            f.titreEntete_ = false;
            r.SetPrinter(nullptr);
        }
    } restaurer{*this, marges, enveloppe, entete};
    if (enveloppe) {
        r.SetTopMargin(10);
        r.SetRightMargin(10);
        r.SetBottomMargin(20);
        r.SetLeftMargin(10);
    }
    r.LignesFixes = 1;
    // Orientation, printer and margins are settled by now, and the layout must be computed before
    // the first pupil: CalculerLignesParPage reads the report's heights to share out the rows.
    r.CalculerMiseEnPage();
    CreerLignesImpression<PageCopieReleve>(pages_);
    numero_ = 0;
    calcules_.clear();
    releveGarde_ = false;
    dernierDessine_ = 0;
    r.TitreDocument = "TAVELIN - " + TraduireCle("EcnNoteReleveDeNotes");
    // The title takes the pupil's name only when the run is for one pupil, and the table must
    // stand on him because the name is formatted from the current record.
    if (eleve && te && StockageAllerAuRecord(te, eleve)) {
        std::string nom;
        FormaterNomEleveCourant(3, nom);
        r.TitreDocument += " - " + nom;
    }

    if (externe) {
        if (destinataire && eleve && te && StockageAllerAuRecord(te, eleve)) {
            CalculerEleve(classe_, eleve, false);
            // A pupil without marks gives neither page nor e-mail, the same rule as in
            // ParcourirElevesReleve.
            if (releve_.NbNotesMax > 0) {
                CalculerLignes(releve_, true);
                ImprimerExemplaire(modeCourriel, *destinataire);
            }
        }
    } else if (!ParcourirElevesReleve(modeCourriel) && mode_ != 2) {
        // One pupil with marks and no recipient is enough to come here: the run stops before
        // printing and Restaurer drops the pages already built.
        AfficherMessage(true, TraduireCle("EcnImpNotesReleveSansDestinataires"), TraduireCle("VclQrReportImpressionImpossible"),
                        gmInformation, mbOK);
        return false;
    }
    bool resultat = false;
    // Nothing is printed when every copy went through the mail branch and left no page, nor in a
    // mail run for a single given recipient.
    if (!(numero_ == 0 && courrielTraite_) && !(externe && modeCourriel)) {
        if (r.PreparerPages(numero_, true)) {
            resultat = true;
            // Only the form opened by the user asks before a large printout; in the other modes
            // the run goes on without a question.
            const bool imprime = r.LancerImpression(bouton == 1, mode_ == 0 && ConfirmerGrandeImpression(r.NombrePages));
            BilanReleves.Imprime = imprime;
            if (imprime && mode_ == 0) Close();
            r.LibererPages();
        }
    }
    return resultat;
}

// Returns false if at least one pupil who has marks got no recipient. Pupils who cannot be found
// or have no marks are skipped and count as done.
bool TFicheImpNotesReleve::ParcourirElevesReleve(bool modeCourriel) {
    TTableStockage* te = UniteEleves().Table();
    TTableStockage* tc = UniteClasses().Table();
    if (!te) return true;
    const double debutAnnee = PremiereDateAnneeRelations();
    auto traiter = [&](uint32_t eleve, uint32_t classe) {
        if (!StockageAllerAuRecord(te, eleve)) return true;
        if (tc && classe) StockageAllerAuRecord(tc, classe);
        CalculerEleve(classe, eleve, false);
        if (releve_.NbNotesMax <= 0) return true;
        CalculerLignes(releve_, true);
        return ImprimerExemplairesEleve(modeCourriel);
    };
    if (eleve_) {
        traiter(eleve_, LireClasseEleveEntreDates(eleve_, debutAnnee, debutAnnee + 364));
        return true;
    }
    // the selected pupils of the selected classes, or every pupil of them, by class then name
    const bool selection = mode_ == 0 ? QRVCLImprimante1->RessourceSelection() && !demande_.Eleves.empty()
                                      : SelectionRadio;
    // The working table lasts as long as this method: the guard below frees it on whichever path
    // the method leaves.
    CreerTableEleves();
    struct Liberer {
        ~Liberer() { LibererTableEleves(); }
    } liberer;
    if (demande_.ParGroupes)
        RemplirElevesGroupes(demande_.Eleves, demande_.Groupes, selection ? 0 : 1, debutAnnee, debutAnnee + 364);
    else
        RemplirElevesClasses(demande_.Eleves, demande_.Classes, selection ? 0 : 1, debutAnnee, debutAnnee + 364);
    std::vector<std::pair<uint32_t, uint32_t>> liste;
    // The pair of pupil and class is the key: a pupil found through two groups with the same class
    // is printed once, while one who belongs to two classes gets a transcript for each. A pupil
    // whose record is not found gives 0 and is left out.
    std::set<std::pair<uint32_t, uint32_t>> vus;
    if (TTableStockage* t = TableElevesDestinataires()) {
        for (bool ok = StockageAllerAuPremier(t, kIndexClasseEleve); ok; ok = StockageAllerAuSuivant(t, kIndexClasseEleve)) {
            const LigneDestinataire& l = EnregistrementCourant<LigneDestinataire>(t);
            const uint32_t e = StockageRecordALaPosition(te, l.Eleve, 2);
            const uint32_t c = tc ? StockageRecordALaPosition(tc, l.Classe, 2) : 0;
            if (e && vus.insert({e, c}).second) liste.push_back({e, c});
        }
    }
    bool tous = true;
    std::unique_ptr<TPatienceCompteur> attente;
    if (mode_ != 2) {
        attente = std::make_unique<TPatienceCompteur>(nullptr, TraduireCle("TvlConstTraitementEnCours"));
        // The counter needs the final number, which is why the list is completed before the first
        // pupil is computed.
        attente->DefinirCompteur(int32_t(liste.size()));
        attente->DefinirPasAffichage(1);
        attente->Show();
    }
    for (const auto& [e, c] : liste) {
        // The call stands before the && so that it is made for every pupil; the other way round,
        // the first one without a recipient would stop the rest from being handled.
        tous = traiter(e, c) && tous;
        if (attente) attente->DecrementerCompteur();
    }
    return tous;
}

// Builds the pupil's recipient table, makes one copy for each row and returns whether there was
// any.
bool TFicheImpNotesReleve::ImprimerExemplairesEleve(bool modeCourriel) {
    const uint8_t d = ImpParametresReleve.Destinataires;
    const uint32_t eleve = releve_.Eleve;
    struct Liberer {
        ~Liberer() { LibererDestinataires(); }
    } liberer;
    ConstruireDestinatairesEleve(eleve, d & 2, d & 8, d & 1);
    // The recipients are copied out of the table before any copy is made, so the loop does not
    // depend on the table's current record while pages and e-mails are produced.
    std::vector<DestinataireDocument> copies;
    if (TTableStockage* td = TableDestinataires())
        for (bool ok = StockageAllerAuPremier(td, 1); ok; ok = StockageAllerAuSuivant(td, 1))
            copies.push_back(EnregistrementCourant<DestinataireDocument>(td));
    for (const DestinataireDocument& c : copies) ImprimerExemplaire(modeCourriel, c);
    return !copies.empty();
}

// Chooses paper, e-mail or both for one copy. Outside a mail run it is always paper. In a mail run
// that prints everything, all get paper, and those who can be reached also get an e-mail if
// PublipostageEnvoyerEmails is set. In the other mail run those who can be reached get only the
// e-mail, and the rest get paper.
void TFicheImpNotesReleve::ImprimerExemplaire(bool modeCourriel, const DestinataireDocument& d) {
    // the archive copy is the establishment's own: never mailed
    const bool joignable = d.Genre != kGenreEtablissement && JoignableParCourriel(d.ParCourriel != 0, d.Courriel.Texte());
    if (!modeCourriel || PublipostageImprimerTout || !joignable) PreparerPagesExemplaire(d.Genre);
    if (modeCourriel && (PublipostageEnvoyerEmails || !PublipostageImprimerTout) && joignable) EnvoyerExemplaireParEMail(d);
}

// Computes how many rows fit on a page by taking the fixed parts off the body's height. Heights
// are in tenths of a millimetre, hence the factor 10. On a following page with a body of 260 mm
// and lines of 40: 2600 - 240 - 80 = 2280, less 40 for a legend makes 2240, which is 14 rows of
// four lines.
int32_t TFicheImpNotesReleve::CalculerLignesParPage(bool premiere, uint8_t genre) const {
    const ContexteReleve& x = releve_;
    const MaquetteReleve& m = x.Maquette;
    const TQRVCLReport& r = QRVCLReport1;
    const double h = r.HauteurCorps, l = r.HauteurLigne;
    double place;
    if (!premiere) {
        place = 10 * h - 6 * l;
    } else {
        int32_t profs = 0;
        if (m.AfficherProfPrincipal)
            if (const auto c = LireEnregistrement<Classe>(x.Classe)) profs = (c->ProfPrincipal ? 1 : 0) + (c->ProfPrincipal2 ? 1 : 0);
        // Number of text lines in the pupil's block: two fixed ones, one for each main teacher the
        // class has, and one for each detail the template shows. Absences and late arrivals share
        // a line.
        const int32_t n = 2 + profs + m.AfficherRedoublant + ((m.AfficherAbsences || m.AfficherRetards) ? 1 : 0) +
                          m.AfficherNoNational + m.AfficherRegime + m.AfficherEtabPrecedent;
        place = 10 * h - 4 * l;
        if (m.AfficherEnteteEtablissement) {
            // The establishment's header takes whole lines, enough to cover 250: with lines of 40
            // that is 7 lines, or 280. The pupil's block costs room of its own only in portrait
            // with the address shown, and a photo then makes it at least 250 high.
            place -= l * (std::trunc(250 / l) + 1);
            if (m.AfficherAdresse && r.PageOrientation == report::Orientation::Portrait)
                place -= m.AfficherPhotoEleve ? std::max(n * l, 250.0) : n * l;
        } else {
            place -= l * std::max(n, 4);
        }
        // An envelope copy must keep its rows in the top two thirds of the sheet: 297 mm gives
        // 198, less a bottom margin of 20 leaves 1780 tenths, from which the page footer and a
        // line are taken. The establishment's copy is not limited in this way.
        if (enveloppe_ && genre != kGenreEtablissement)
            place = std::min(place, 10 * (2.0 / 3.0 * r.PageLength() - r.BottomMargin()) - r.PageFooter()->HeightNative() - l);
    }
    place -= 2 * l;
    if (Legende(x)) place -= l;
    return LignesQuiTiennent(place, l, LigneSupplementaire(x));
}

// Adds one copy to the page table. The rows per page are worked out for each recipient because the
// envelope limit depends on his kind.
void TFicheImpNotesReleve::PreparerPagesExemplaire(uint8_t genre) {
    const ContexteReleve& x = releve_;
    const int32_t c = NombreLignesAfficheesReleve(releve_);
    const std::vector<TrancheReleve> tranches = RepartirLignesReleve(c, x.Maquette.AfficherAppreciationPiedDeReleve != 0,
                                                                     CalculerLignesParPage(true, genre),
                                                                     CalculerLignesParPage(false, genre));
    // The report reads this many table rows for each printed page, so each page must fill exactly
    // that number.
    const uint32_t parPage = std::max<uint32_t>(QRVCLReport1.LignesParPage, 1);
    const uint32_t eleve = x.Eleve;
    const uint32_t classe = x.Classe;
    const bool annexe = x.Maquette.AfficherAppreciations && ImpParametresReleve.AppreciationAnnexe;
    // the pupil's copies share the transcript computed once for them
    if (!tranches.empty() && !releveGarde_) {
        calcules_.push_back(releve_);
        releveGarde_ = true;
    }
    // Number of the stored transcript, counted from 1, that the pages carry to find it again when
    // drawn. It is the last one stored, which is this pupil's as long as releveGarde_ is set.
    const uint32_t releve = uint32_t(calcules_.size());
    PageCopieReleve& p = EnregistrementCourant<PageCopieReleve>(pages_);
    // With the annex the same slices are gone through a second time, marked Annexe = 1, after all
    // the ordinary pages of the copy.
    for (int a = 0; a <= (annexe ? 1 : 0); ++a) {
        for (const TrancheReleve& t : tranches) {
            for (uint32_t k = 0; k < parPage; ++k) {
                // The record is the table's own buffer, reused for each row, so it is cleared
                // before being filled. Only the first row of a page carries data; the others keep
                // Eleve at 0 and the drawing skips them. With 3 rows per page and 2 slices, rows 1
                // and 4 of the first copy are the filled ones.
                std::memset(&p, 0, sizeof p);
                p.Numero = ++numero_;
                if (k == 0) {
                    p.Eleve = eleve;
                    p.Classe = classe;
                    p.Genre = genre;
                    p.PremiereLigne = t.PremiereLigne;
                    p.NombreLignes = t.NombreLignes;
                    p.Annexe = uint8_t(a);
                    p.Releve = releve;
                    ++BilanReleves.Pages;
                }
                StockageAjouterRecord(pages_);
            }
        }
    }
    // A copy without rows has no page and is not counted.
    if (!tranches.empty()) {
        ++BilanReleves.Copies;
        BilanReleves.Genres.push_back(genre);
    }
}

// Sends one copy and records the outcome: a success adds to Courriels, while a message that could
// not be prepared or sent puts the address in Echecs.
void TFicheImpNotesReleve::EnvoyerExemplaireParEMail(const DestinataireDocument& d) {
    // Set before the attempt, so that a run in which e-mails failed and no page was built does not
    // go on to print an empty document.
    courrielTraite_ = true;
    const std::string entete = d.Genre == kGenreResponsable1 || d.Genre == kGenreResponsable2 ? ImpParametresReleve.EnTeteEMailResponsables
                               : d.Genre == kGenreMaitreDeStage                                ? ImpParametresReleve.EnTeteEMailMDS
                                                                                               : std::string();
    TCourrielHtml mail;
    const bool pret = PreparerCourrielReleve(mail, entete, releve_, ImpParametresReleve.LibelleLongMatiere);
    if (pret && CommunicationBulletins.Envoyer(d.Courriel.Texte(), d.Nom.Texte(), mail.Sujet, mail.Corps)) {
        ++BilanReleves.Courriels;
        return;
    }
    BilanReleves.Echecs.push_back(d.Courriel.Texte());
    // In mode 2 the failure is only recorded, with no message to interrupt the report card run
    // that called.
    if (mode_ == 2) return;
    std::string t = TraduireCle("EcnCtrlsEmailPasEnvoyeA") + " " + d.Courriel.Texte();
    for (const char* cle : {"EcnCtrlsEmailPasEnvoyeLigne1", "EcnCtrlsEmailPasEnvoyeLigne2", "EcnCtrlsEmailPasEnvoyeLigne3",
                            "EcnCtrlsEmailPasEnvoyeLigne4"})
        t += "\r\n" + TraduireCle(cle);
    AfficherMessage(true, t, TraduireCle("EcnCtrlsEnvoiEmailImpossible"), gmInformation, mbOK);
}

// Checks that someone has an e-mail address, asks how to send, connects, and then starts a mail
// run. The address check comes first so that the user is not asked and no connection is opened for
// nothing.
void TFicheImpNotesReleve::QRVCLImprimante1MailOnClickButton() {
    const double debutAnnee = PremiereDateAnneeRelations();
    const bool selection = QRVCLImprimante1->RessourceSelection() && !demande_.Eleves.empty();
    const bool avecCourriel =
        demande_.ParGroupes
            ? DestinatairesAvecCourrielGroupes(demande_.Eleves, demande_.Groupes, selection ? 0 : 1,
                                               ImpParametresReleve.Destinataires, debutAnnee, debutAnnee + 364)
            : DestinatairesAvecCourrielClasses(demande_.Eleves, demande_.Classes, selection ? 0 : 1,
                                               ImpParametresReleve.Destinataires, debutAnnee, debutAnnee + 364);
    if (!avecCourriel) {
        if (mode_ == 0) AfficherMessage(true, TraduireCle("EcnImpNotesReleveAucunEmailSaisi"), "", gmInformation, mbOK);
        return;
    }
    int32_t choix = PublipostageImprimerTout ? 0 : 1;
    if (!CommunicationBulletins.DemanderModePublipostageReleve(choix)) return;
    // Both switches move together: choice 0 prints everything and also sends the e-mails, choice 1
    // sends to those who can be reached and prints only for the others.
    PublipostageImprimerTout = PublipostageEnvoyerEmails = choix == 0 ? 1 : 0;
    if (!CommunicationBulletins.Connecter()) {
        if (mode_ == 0) AfficherMessage(true, TraduireCle("EcnCtrlsParametresInternetInvalides"), "", gmInformation, mbOK);
        return;
    }
    // The guard closes the connection after the run, whichever way the run ends.
    struct Deconnecter {
        ~Deconnecter() { CommunicationBulletins.Deconnecter(); }
    } deconnecter;
    LancerImpressionReleve(2, true, 0, nullptr, false);
}

// The whole transcript is drawn in one column as wide as the space between the margins: 210 mm
// with margins of 10 gives 1900 tenths. Older columns are released first, so a second call does
// not add another.
void TFicheImpNotesReleve::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const TQRVCLReport& r = QRVCLReport1;
    const double largeur = (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10;
    bande->AjouterColonneMethode(0, 255, largeur,
                                 [this](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
                                     if (etat.LigneTitre) {
                                         if (ligne != 0) return;
                                         std::string droite = TraduireCle("EcnNoteReleveDeNotes");
                                         AjouterLibellePeriode(droite, false);
                                         const std::string gauche =
                                             TraduireCle("EcnImpNotesReleveAnneeScolaire") + " " + NotesEcrans.LibelleAnneeScolaire();
                                         canvas.Font.SetStyle(0);
                                         canvas.Font.SetColor(clBlack);
                                         b.EcrireTexteCellule(canvas, rect, droite, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, false, ".");
                                         // the panel's page title, when its header box was on, between the two
                                         if (titreEntete_ && !QRVCLReport1.TitrePage.empty()) {
                                             const int taille = canvas.Font.Size();
                                             // The centred title must clear the text on the right,
                                             // so that text's width is reserved on both sides,
                                             // plus the width of two X. With 1900 of room, 500 for
                                             // the text and 20 for an X, 860 is left for the
                                             // title. The widths are measured before the font
                                             // grows.
                                             const int marge = 2 * canvas.TextWidth(droite) + 2 * canvas.TextWidth("X");
                                             canvas.Font.SetSize(taille + 1);
                                             canvas.Font.SetStyle(fsBold);
                                             std::string titre = QRVCLReport1.TitrePage;
                                             TQRVCLBande::TronquerTexte(titre, canvas, rect, ".", std::max(rect.Width() - marge, 1));
                                             TRect r = rect;
                                             canvas.DrawText(titre, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
                                             canvas.Font.SetSize(taille);
                                             canvas.Font.SetStyle(0);
                                         }
                                         b.EcrireTexteCellule(canvas, rect, gauche, DT_LEFT | DT_VCENTER | DT_SINGLELINE, false, ".");
                                         return;
                                     }
                                     if (!etat.LigneLue || !pages_) return;
                                     // These are the filling rows of the page table; the page was
                                     // drawn on its first row.
                                     if (EnregistrementCourant<PageCopieReleve>(pages_).Eleve == 0) return;
                                     DessinerPageReleve(b, canvas, rect);
                                 });
}

bool TFicheImpNotesReleve::QRVCLReport1Lire(uint32_t ligne) { return LireLigneImpression<PageCopieReleve>(pages_, ligne); }

} // namespace tvl

namespace tvl {

// Prints or mails the transcript that goes with a report card. It expects the recipient table to
// be filled already and the pupils' table to stand on the pupil concerned; if no recipient of that
// kind is found, nothing is done.
void LancerReleveApresBulletin(uint8_t genre, bool parCourriel) {
    TTableStockage* td = TableDestinataires();
    TTableStockage* te = UniteEleves().Table();
    if (!td || !te) return;
    DestinataireDocument d{};
    bool trouve = false;
    {
        // The caller may be going through this same table, so its position is held during the
        // search and the recipient found is copied out.
        TPositionSauvee garde(td);
        for (bool ok = StockageAllerAuPremier(td, 1); ok && !trouve; ok = StockageAllerAuSuivant(td, 1))
            if (EnregistrementCourant<DestinataireDocument>(td).Genre == genre) {
                d = EnregistrementCourant<DestinataireDocument>(td);
                trouve = true;
            }
    }
    if (!trouve) return;
    // The form is never shown: mode 2 makes the run load the stored options itself and keeps it
    // free of messages and questions.
    TFicheImpNotesReleve fiche(nullptr, 2);
    fiche.LancerImpressionReleve(2, parCourriel, StockageNumeroRecordCourant(te), &d, true);
}

void InitialiserImpressionReleves() {
    ImpParametresReleve = TypeImpParametresReleve{};
    InscrireVueImpressionReleve();
    // the print command asks the transcripts' screens while one is shown
    RegistreCoquille().AjouterRepondeurImpression("ImpressionReleves", LancerImpressionReleves);
}

void FinaliserImpressionReleves() {
    // An open print form is closed first, which also saves its options through FormClose, and then
    // the print view is withdrawn.
    if (OuverteImpressionReleve) OuverteImpressionReleve->Close();
    DesactiverVueImpressionReleve();
}

} // namespace tvl
