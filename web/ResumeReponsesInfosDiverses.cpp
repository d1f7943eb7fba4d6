/*
 * Fills the answers mode for the current information item: its question on top, the kind of answer
 * below it, then the answers. A screen object ties one form to its host and calls back to lay out,
 * refresh and clean up; the form pointer and the two text displays are globals shared by the
 * functions here. A refresh puts the items table on the selected row, reads the item, rebuilds the
 * question, then chooses by kind where the answer tree goes. The text answers depend on the tree's
 * selected row, so they are built after the tree.
 */
#include "web/ResumeReponsesInfosDiverses.h"

#include <algorithm>

#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/web/SaisieReponsesInfosDiverses.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "web/ReponsesInfosDiversesInternet.h"

namespace tvl {

TFicheAffInternetReponsesInformationsDiverses* FicheAffInternetReponsesInformationsDiverses = nullptr;
// QPointer turns null by itself when the widget is destroyed elsewhere, for instance with its
// parent, so a later release never touches a dead display.
QPointer<TAffichageTexte> AffichageQuestionInfoDiverse;
QPointer<TAffichageTexte> AffichageTexteReponses;

namespace {

constexpr int kHauteurQuestionResume = 130, kHauteurNatureResume = 22;

bool AfficheeResumeReponses = false;

// A display freed once the event that asked for a new one has returned: a refresh may come from
// one of its own handlers.
void LibererAffichageResume(QPointer<TAffichageTexte>& a) {
    // Null is accepted, so callers release without testing. The old widget is hidden at once
    // because it lives on until the event loop runs, and would otherwise show beside its
    // replacement.
    if (TAffichageTexte* ancien = a.data()) {
        ancien->hide();
        ancien->deleteLater();
    }
    a = nullptr;
}

// The styles of the question: 5 its title, 0 its text, 1 its signature line.
PoliceZoneTexte StyleResume(int style) {
    // Style 0, like an unknown number, keeps these defaults: arial 9, no style or alignment set.
    PoliceZoneTexte p{"arial", 9};
    if (style == 5) {
        p.Taille = 11;
        p.Style = vcl::fsBold;
        // The low byte is red, then green, then blue: red 0, green 64, blue 128, which gives
        // 0x804000.
        p.Couleur = vcl::TColor(0 | 64 << 8 | 128 << 16);
    } else if (style == 1) {
        p.Style = vcl::fsItalic;
        p.Alignement = vcl::TAlignment::taRightJustify;
    }
    return p;
}

TEcranAncre<TFicheAffInternetReponsesInformationsDiverses> ecranResumeReponses = [] {
    using F = TFicheAffInternetReponsesInformationsDiverses;
    TEcranAncre<F> e(&FicheAffInternetReponsesInformationsDiverses, &AfficheeResumeReponses);
    e.Panneaux = {&F::PanelReponsesInformationsDiverses};
    e.SuivreTailleHote = true;
    e.MasquerAuRetour = true;
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.Disposer(); };
    // The tree and both displays are put away together, since the tree may sit in the items list's
    // lower panel, outside this form.
    e.SurRetirer = [](F&) {
        MasquerReponsesInfosDiverses();
        LibererAffichageResume(AffichageQuestionInfoDiverse);
        LibererAffichageResume(AffichageTexteReponses);
    };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    // an answer or an answer list changed, here or on another station (the items list follows the
    // items and their public, and refreshes this mode)
    e.SurActualiser = [](F&, int32_t) { ActualiserReponsesInformationsDiverses(true); };
    e.TablesSuivies = {".IRQ", ".ILR", ".IEN"};
    return e;
}();

} // namespace

// The second argument counts only for a list. A kind outside the three named cases reads as no
// answer expected.
std::string TexteNatureReponseInfoDiverse(uint8_t genre, bool choixMultiple) {
    std::string t = TraduireCle("EcnAffInternetReponsesNature");
    switch (genre) {
    case kReponseTextuelle: return t + TraduireCle("EcnAffInternetReponsesNatureTextuelle");
    case kReponseOuiNon: return t + TraduireCle("EcnAffInternetReponsesNatureOuiNon");
    case kReponseListe:
        return t + TraduireCle("EcnAffInternetReponsesNatureListe") + " (" +
               TraduireCle(choixMultiple ? "EcnAffInternetReponsesChoixMultiple" : "EcnAffInternetReponsesChoixUnique") + ")";
    default: return t + TraduireCle("EcnAffInternetReponsesNatureAucune");
    }
}

TFicheAffInternetReponsesInformationsDiverses::TFicheAffInternetReponsesInformationsDiverses(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffInternetReponsesInformationsDiverses");
    SetCaption("FicheAffInternetReponsesInformationsDiverses");
    PanelReponsesInformationsDiverses = vcl::Child<TVyxPanel>(this, "PanelReponsesInformationsDiverses");
    PanelReponsesInformationsDiverses->SetBevelOuter(TBevelCut::bvNone);
    PanelQuestion = vcl::Child<TVyxPanel>(PanelReponsesInformationsDiverses, "PanelQuestion");
    PanelQuestion->SetBevelOuter(TBevelCut::bvNone);
    LabelTitreNatureReponse = vcl::Child<vcl::TLabel>(PanelReponsesInformationsDiverses, "LabelTitreNatureReponse");
    LabelTitreNatureReponse->Font().SetStyle(vcl::fsBold);
    LabelTitreNatureReponse->ShowAccelChar = false;
    PanelReponse = vcl::Child<TVyxPanel>(PanelReponsesInformationsDiverses, "PanelReponse");
    PanelReponse->SetBevelOuter(TBevelCut::bvNone);
    // Starts hidden and without bounds; Disposer places the panels and a refresh shows them.
    PanelReponsesInformationsDiverses->hide();
}

TFicheAffInternetReponsesInformationsDiverses::~TFicheAffInternetReponsesInformationsDiverses() {
    // Clears the global only if it designates this instance, so destroying another one leaves it
    // valid.
    if (FicheAffInternetReponsesInformationsDiverses == this) FicheAffInternetReponsesInformationsDiverses = nullptr;
}

// Question and label have fixed heights and the answers take the rest. For a host of 600 by 400,
// the question covers 0 to 130, the label is 592 wide at 133, and the answers start at 152 with a
// height of 248. Under 152 high, that height is held at 0 instead of going negative.
void TFicheAffInternetReponsesInformationsDiverses::Disposer() {
    QWidget* hote = ecranResumeReponses.Hote();
    if (!hote) return;
    const int W = hote->width(), H = hote->height();
    PanelReponsesInformationsDiverses->SetBounds(0, 0, W, H);
    PanelQuestion->SetBounds(0, 0, W, kHauteurQuestionResume);
    LabelTitreNatureReponse->SetBounds(4, kHauteurQuestionResume + 3, std::max(0, W - 8), kHauteurNatureResume - 6);
    const int haut = kHauteurQuestionResume + kHauteurNatureResume;
    PanelReponse->SetBounds(0, haut, W, std::max(0, H - haut));
}

void AfficherReponsesInformationsDiverses(QWidget* hote) {
    // A screen already shown is withdrawn first, as the new host may differ from the old one.
    if (ecranResumeReponses.Affichee()) ecranResumeReponses.Retirer();
    ecranResumeReponses.Afficher(hote);
}

void MasquerReponsesInformationsDiverses() {
    ecranResumeReponses.Retirer();
    ListeInfosDiversesPanneauSecondaire(false);
}

void ActualiserReponsesInformationsDiverses(bool visible) {
    TFicheAffInternetReponsesInformationsDiverses* f = FicheAffInternetReponsesInformationsDiverses;
    if (!f || !ecranResumeReponses.Affichee()) return;
    // Released whatever the new kind, because only the text branch below builds it again; going
    // from a text question to a yes/no one would otherwise leave old answers over the tree's
    // place.
    LibererAffichageResume(AffichageTexteReponses);
    f->PanelReponsesInformationsDiverses->setVisible(visible);
    MasquerReponsesInfosDiverses();
    // The order matters: an empty list is never asked to position itself, and the positioning must
    // succeed before the current item's number is read below.
    if (ListeInfosDiversesVide() || !ListeInfosDiversesPositionnerItem()) {
        ListeInfosDiversesPanneauSecondaire(false);
        LibererAffichageResume(AffichageQuestionInfoDiverse);
        f->LabelTitreNatureReponse->SetCaption("");
        f->Info = 0;
        return;
    }
    f->Info = InformationDiverseCouranteNumero();
    const auto item = LireEnregistrement<InformationDiverse>(UniteInformationsDiverses(), f->Info);
    // An item that can't be read counts as expecting no answer, and its question display is built
    // without lines.
    f->Genre = item ? item->GenreReponse : kReponseAucune;
    LibererAffichageResume(AffichageQuestionInfoDiverse);
    AffichageQuestionInfoDiverse = new TAffichageTexte(f, "", f->PanelQuestion);
    TAffichageTexte* q = AffichageQuestionInfoDiverse.data();
    q->setObjectName("AffichageQuestion");
    const PoliceZoneTexte titre = StyleResume(5), corps = StyleResume(0), signature = StyleResume(1);
    if (item) {
        q->AjouterTitre(1, &titre, item->Titre.Texte());
        q->AjouterLigne(1, 1, &corps, TexteLongInfoDiverse(item->CorpsMessage));
        q->AjouterLigne(1, 2, &signature, item->Signataire.Texte());
    }
    q->Construire(false, "");
    q->show();
    // The item is tested before its list number is used, and the list is consulted only for a list
    // question.
    const bool multiple = item && f->Genre == kReponseListe && ListeReponsesInfoDiverseMultiple(item->NumeroEnumere);
    f->LabelTitreNatureReponse->SetCaption(TexteNatureReponseInfoDiverse(f->Genre, multiple));
    if (f->Genre == kReponseTextuelle) {
        // For a text question the tree goes to the items list's lower panel, leaving PanelReponse
        // free for the answers' text. The tree is refreshed first because the text is drawn from
        // its selected row.
        AfficherReponsesInfosDiverses(ListeInfosDiversesPanneauSecondaire(true));
        ActualiserReponsesInfosDiverses();
        ActualiserTexteReponses();
    } else {
        ListeInfosDiversesPanneauSecondaire(false);
        AfficherReponsesInfosDiverses(f->PanelReponse);
        ActualiserReponsesInfosDiverses();
        ActualiserParticipationsInfosDiverses();
    }
    f->PanelReponsesInformationsDiverses->show();
}

void ActualiserTexteReponses() {
    TFicheAffInternetReponsesInformationsDiverses* f = FicheAffInternetReponsesInformationsDiverses;
    TFicheInternetReponsesInfosDiverses* arbre = FicheInternetReponsesInfosDiverses;
    // For the other kinds PanelReponse holds the tree, so a selection change there must not build
    // a text display over it.
    if (!f || !ecranResumeReponses.Affichee() || f->Genre != kReponseTextuelle) return;
    LibererAffichageResume(AffichageTexteReponses);
    const LigneArbreReponsesInfo* l = arbre ? arbre->LigneChoisie() : nullptr;
    std::string titre = TraduireCle("EcnAffInternetReponsesTauxParticipation") + ReponsesInfoCompterEleves(0) + " - ";
    if (l && (l->Ligne.Genre == kReponsesClasse || l->Ligne.Genre == kReponsesGroupe))
        titre += l->Libelle + " : " + ReponsesInfoTexteReponses(l->Ligne);
    else if (l && l->Ligne.Genre == kReponsesEleve)
        // a pupil's row: the class or group he is listed under, with its count
        titre += ReponsesInfoLibelleClasseOuGroupe(l->Ligne) + " : " + ReponsesInfoTexteReponsesDe(l->Ligne.ClasseOuGroupe);
    else
        titre += " : " + (l ? ReponsesInfoTexteReponses(l->Ligne) : std::string("0/0 "));
    AffichageTexteReponses = new TAffichageTexte(f, titre, f->PanelReponse);
    TAffichageTexte* a = AffichageTexteReponses.data();
    a->setObjectName("AffichageTexteReponses");
    std::vector<const LigneArbreReponsesInfo*> eleves;
    if (l && l->Ligne.Genre == kReponsesEleve) eleves.push_back(l);
    // Declared outside the block because eleves keeps pointers into it until the loop ends. It is
    // filled before the addresses are taken and must not grow afterwards, or they would dangle.
    std::vector<LigneArbreReponsesInfo> dessous;
    if (l && (l->Ligne.Genre == kReponsesClasse || l->Ligne.Genre == kReponsesGroupe)) {
        dessous = ReponsesInfoElevesDe(l->Ligne.ClasseOuGroupe);
        for (const LigneArbreReponsesInfo& e : dessous) eleves.push_back(&e);
    }
    uint32_t section = 0;
    const PoliceZoneTexte corps = StyleResume(0);
    for (const LigneArbreReponsesInfo* e : eleves) {
        if (!e->Ligne.Repondu || e->Ligne.Porte == 0) continue;
        const std::string texte = TexteLongInfoDiverse(e->Ligne.Porte);
        if (texte.empty()) continue;
        // Counted only once a text is known to exist, so numbers stay consecutive: of three pupils
        // where the second gave no answer, the first and third get sections 1 and 2.
        ++section;
        a->AjouterTitre(section, nullptr, e->Libelle);
        a->AjouterLigne(section, 1, &corps, texte);
    }
    a->Construire(false, TraduireCle("EcnAffInternetReponsesAucuneReponse"));
    a->show();
}

void FinaliserResumeReponsesInfosDiverses() {
    ecranResumeReponses.Finaliser();
    // Harmless if the displays are already gone, since a null pointer is skipped.
    LibererAffichageResume(AffichageQuestionInfoDiverse);
    LibererAffichageResume(AffichageTexteReponses);
}

} // namespace tvl
