// The printout of the shown notebook entry: the entry found from the request's course and week when
// the form is made, its rows built from the entry, its documents and its work, three columns.
#include "homework/ImpCahierDeTexteSaisie.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "homework/ImpCahierCommun.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

using namespace vcl;

namespace {

// Per-teacher and per-class printing keep separate option sets, picked by NomOptions, so boxes
// ticked in one mode leave the other alone. The four keys after these two name the entries that
// FormShow reads and FormClose writes in the chosen set.
constexpr const char* kOptionsImpCdTParProf = "impCahierDeTexteSaisieParProf";
constexpr const char* kOptionsImpCdTParClasse = "impCahierDeTexteSaisieParClasse";
constexpr const char* kCleSitesCdT = "EstAvecSitesInternetCdT";
constexpr const char* kClePiecesCdT = "EstAvecPiecesJointesCdT";
constexpr const char* kClePiecesTaF = "EstAvecPiecesJointesTaF";
constexpr const char* kCleSitesTaF = "EstAvecSitesInternetTaF";

TFicheImpCdTSaisie* ouverteImpCdTSaisie = nullptr;

std::string T(const char* cle) { return TraduireCle(cle); }

// Trims both ends and leaves inner spaces alone: "  a b " gives a = 2, b = 5 and returns "a b".
// Text of spaces alone ends with a == b and returns an empty string. The uint8_t cast keeps
// accented bytes from reaching isspace as negative values, which is undefined behaviour.
std::string Rogner(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(uint8_t(s[a]))) ++a;
    while (b > a && std::isspace(uint8_t(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

struct DocumentImpCdT {
    std::string Libelle;
    uint8_t Nature;
};

// The documents of the entry itself (links that name no work), or of a work, in label order.
std::vector<DocumentImpCdT> DocumentsImpCdT(uint32_t cahier, uint32_t travail) {
    std::vector<DocumentImpCdT> d;
    // The walk hands its last argument back as v, so the lambda captures nothing and reaches the
    // vector through that pointer. Label and nature are copied out at each step, because
    // DocumentJointCourant gives the document the walk stands on at that moment.
    const auto ajouter = [](void* v) {
        const DocumentJoint& j = DocumentJointCourant();
        static_cast<std::vector<DocumentImpCdT>*>(v)->push_back({Rogner(j.Libelle.Texte()), j.Nature});
        return false; // true would end the walk
    };
    if (travail) TravailAFaireParcourirDocuments(travail, ajouter, &d);
    else CahierDeTexteParcourirDocumentsDirects(cahier, ajouter, &d);
    // Labels are compared byte by byte, so "Zoo" comes before "abc". Equal labels keep the order
    // of the walk.
    std::stable_sort(d.begin(), d.end(), [](const DocumentImpCdT& a, const DocumentImpCdT& b) { return a.Libelle < b.Libelle; });
    return d;
}

std::vector<std::string> LibellesNature(const std::vector<DocumentImpCdT>& d, uint8_t nature) {
    std::vector<std::string> l;
    for (const DocumentImpCdT& x : d)
        if (x.Nature == nature) l.push_back(x.Libelle);
    return l;
}

// A course with a group takes the group's name even when it names a class too; with neither, the
// result is empty.
std::string NomCoursImpCdT(const Cours& c) {
    std::string t;
    if (c.Groupe) GroupeDonnerNomDe(c.Groupe, t);
    else if (c.Classe) LireNomClasse(c.Classe, t);
    return Rogner(t);
}

// The comma is added after the record has been read, so a teacher whose record cannot be read
// leaves no doubled or trailing comma.
std::string NomsProfesseursImpCdT(uint32_t cours) {
    std::string t;
    for (uint32_t p : ListerProfesseursDuCours(cours)) {
        const auto r = LireEnregistrement<Professeur>(p);
        if (!r) continue;
        if (!t.empty()) t += ",";
        t += Rogner(r->Nom.Texte());
    }
    return t;
}

} // namespace

// An empty subject gives empty text, which leaves no dangling link word in the title. Otherwise
// the part opens with its own space, because TexteTitre glues it straight to the word before it.
std::string PartieMatiereImpCdTSaisie(const std::string& libelle) {
    if (libelle.empty()) return {};
    // the text of "de" is the one that starts a time span: lower-cased inside the title
    std::string de = T("TvlConstDe");
    if (!de.empty() && de[0] >= 'A' && de[0] <= 'Z') de[0] = char(de[0] + 32);
    return " " + (CommenceParVoyelleImpCahier(libelle) ? T("TvlConstDApostrophe") : de) + " " + libelle;
}

// ---- form ------------------------------------------------------------------------------------------

TFicheImpCdTSaisie::TFicheImpCdTSaisie(const DemandeImpCdTSaisie& demande, QWidget* owner) : TForm(owner), parClasse_(demande.ParClasse) {
    const bool parClasse = demande.ParClasse;
    setObjectName(parClasse ? "FicheImpCdTSaisieParClasse" : "FicheImpCdTSaisieParProf");
    QRVCLReport1.Font.SetName("Arial");
    QRVCLReport1.Font.SetSize(8);
    QRVCLReport1.CoeffHauteurLigne = 1.2;
    QRVCLReport1.LignesFixes = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.SansOptionsDeListe = true});
    RelierFicheImpression(this);
    GroupBoxContenu = vcl::Child<QGroupBox>(this, "GroupBoxContenu").Bounds(0, 0, 440, 100);
    GroupBoxContenu->hide();
    // The three arrays go by the same index: box, the flag it drives, its name. Changing the order
    // in one of them alone would tie a box to the wrong flag.
    QCheckBox** boites[] = {&CheckBoxAvecUrlCdT, &CheckBoxAvecPiecesJointesCdT, &CheckBoxAvecPiecesJointesTravail, &CheckBoxAvecUrlTravail};
    bool* options[] = {&AvecSitesCdT, &AvecPiecesCdT, &AvecPiecesTaF, &AvecSitesTaF};
    const char* noms[] = {"CheckBoxAvecUrlCdT", "CheckBoxAvecPiecesJointesCdT", "CheckBoxAvecPiecesJointesTravail", "CheckBoxAvecUrlTravail"};
    for (size_t i = 0; i < 4; ++i) {
        *boites[i] = vcl::Child<QCheckBox>(GroupBoxContenu, noms[i]).Bounds(10, 18 + 20 * int(i), 420, 18);
        // o copies the flag's address at this turn of the loop. The flag belongs to the form,
        // which is also the connection's context, so the link ends with the form. Boxes and flags
        // both start false, and toggled keeps them equal afterwards.
        QObject::connect(*boites[i], &QCheckBox::toggled, this, [o = options[i]](bool b) { *o = b; });
    }
    ouverteImpCdTSaisie = this;

    // the availability: the course the screen must show, then its entry of the screen's week
    cours_ = demande.Cours;
    date_ = std::floor(demande.Date);
    // No chosen course, no course number and an unreadable course record share one message.
    // cahier_ then stays 0, and ConstruireLignes adds no rows. The type is written tvl::Cours
    // because the form's own method Cours() hides it here.
    if (demande.Present == 0 || cours_ == 0 || !LireEnregistrement<tvl::Cours>(cours_)) {
        Erreur = T("TvlRepImpressionAucunCoursSelectionne");
        return;
    }
    TypeDomaineHebdomadaire semaine{};
    semaine.Ajouter(demande.Semaine);
    if (!UniteCahiersDeTexte().Table() || !CahierDeTexteExiste(cours_, semaine)) {
        Erreur = T("TvlRepImpressionAucuneDonneeAImprimer");
        return;
    }
    // CahierDeTexteExiste leaves the entry it found as the current one, and its number is read
    // here. Another lookup of entries placed in between could change which entry that is.
    cahier_ = CahierDeTexteNumeroCourant();
}

TFicheImpCdTSaisie::~TFicheImpCdTSaisie() {
    // A later form may have taken the pointer over; clearing it without this test would put that
    // form out of reach of FinaliserImpCahierDeTexteSaisie.
    if (ouverteImpCdTSaisie == this) ouverteImpCdTSaisie = nullptr;
}

const char* TFicheImpCdTSaisie::NomOptions() const { return parClasse_ ? kOptionsImpCdTParClasse : kOptionsImpCdTParProf; }

void TFicheImpCdTSaisie::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(NomOptions());
    const char* cles[] = {kCleSitesCdT, kClePiecesCdT, kClePiecesTaF, kCleSitesTaF};
    const char* libelles[] = {"EcnImpCahierDeTexteSaisieAvecURL", "EcnImpCahierDeTexteSaisieAvecPcesAtt",
                              "EcnImpCahierDeTexteSaisieAvecPcesAttTravail", "EcnImpCahierDeTexteSaisieAvecURLTravail"};
    QCheckBox* boites[] = {CheckBoxAvecUrlCdT, CheckBoxAvecPiecesJointesCdT, CheckBoxAvecPiecesJointesTravail, CheckBoxAvecUrlTravail};
    for (size_t i = 0; i < 4; ++i) {
        // This also sets the four option flags, through the toggled connections made in the
        // constructor; blocking signals here would leave the flags at their old values.
        boites[i]->setChecked(o && o->LireBooleen(cles[i], false));
        boites[i]->setText(AnsiToQString(T(libelles[i])));
    }
    GroupBoxContenu->setTitle(AnsiToQString(" " + T("TvlRepImpressionContenu") + " "));
    p.AjouterControleMiseEnPage(GroupBoxContenu);
    // the panel built first: building it puts its defaults back, over settings loaded before
    OuvrirPanneauImpression(*this, p, 496, 470, T("EcnImpImpCahierDeTexteSaisieTitreFenetre"));
    ChargerPanneauImpression(p, NomOptions());
}

// Vider comes first because it empties the set; the panel's settings and the four flags are then
// written afresh. Emptying later would lose what the panel has just saved. When no set is
// returned, nothing is saved.
void TFicheImpCdTSaisie::FormClose() {
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(NomOptions());
    if (!o) return;
    o->Vider();
    QRVCLImprimante1->SauverProprietes(o);
    o->AjouterBooleen(kCleSitesCdT, AvecSitesCdT);
    o->AjouterBooleen(kClePiecesCdT, AvecPiecesCdT);
    o->AjouterBooleen(kClePiecesTaF, AvecPiecesTaF);
    o->AjouterBooleen(kCleSitesTaF, AvecSitesTaF);
}

void TFicheImpCdTSaisie::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, T("EcnImpCahierDeTexteSaisieTitrePage"));
}

void TFicheImpCdTSaisie::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpCdTSaisie::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + T("EcnImpCahierDeTexteSaisieTitrePage");
    p.LignesFixes = 1;
    // The rows a page passed in is ignored: these rows follow on without page rules, so their
    // number does not depend on the page height.
    p.Remplir = [this](uint32_t) { ConstruireLignes(); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// ---- the rows --------------------------------------------------------------------------------------

void TFicheImpCdTSaisie::Ajouter(uint8_t genre, const std::string& t1, const std::string& t2, const std::string& t3) {
    LigneImpCdTSaisie& l = lignes_.Nouvelle();
    l.Genre = genre;
    l.Texte1.Affecter(t1);
    l.Texte2.Affecter(t2);
    // Texte3 holds 100 characters, against 255 for the other two, so a longer item label is cut at
    // its hundredth byte.
    l.Texte3.Affecter(t3.substr(0, 100));
    lignes_.Ajouter();
}

// Builds the rows in two parts, the entry's content then its work, and measures the column widths
// that the work lines are cut to. Without a row table, or when the entry is missing or cannot be
// read, it adds nothing.
void TFicheImpCdTSaisie::ConstruireLignes() {
    if (!lignes_.Existe()) return;
    const auto cahier = cahier_ ? LireEnregistrement<CahierDeTexte>(cahier_) : std::nullopt;
    if (!cahier) return;
    // the work in the list's order: to learn, then to do, each by due date
    struct TravailImp {
        uint32_t Numero;
        TravailAFaire Travail;
    };
    std::vector<TravailImp> travaux;
    for (uint32_t t : CahierDeTexteListerTravaux(cahier_))
        if (const auto r = LireEnregistrement<TravailAFaire>(t)) travaux.push_back({t, *r});
    // The sort compares the genre alone and keeps the listing order within a genre, which an
    // unstable sort could break. Works listed as do 3, learn 5, do 7, learn 9 come out as 5, 9, 3,
    // 7.
    std::stable_sort(travaux.begin(), travaux.end(), [](const TravailImp& a, const TravailImp& b) {
        return TravailAFaireEstAApprendre(a.Numero) && !TravailAFaireEstAApprendre(b.Numero);
    });
    bool apprendre = false, faire = false;
    for (const TravailImp& t : travaux) (TravailAFaireEstAApprendre(t.Numero) ? apprendre : faire) = true;

    const auto libelleEcheance = [](const TravailAFaire& travail) {
        return "- " + T("EcnImpCahierDeTexteSaisiePourLe") + " " + FormaterEcheanceTravailAFaire(travail.DateEcheance, true) + " :";
    };
    // the first column's widest label, by characters (the earlier one kept on a tie)
    std::string mesure = " ";
    for (const std::string& s : {T("EcnImpCahierDeTexteSaisiePieceATelecharger") + " :", T("EcnImpCahierDeTexteSaisieSiteAConsulter") + " :"})
        if (s.size() > mesure.size()) mesure = s;
    for (const TravailImp& t : travaux)
        if (const std::string s = libelleEcheance(t.Travail); s.size() > mesure.size()) mesure = s;
    // The X on either side adds a letter's width of margin. The third width is a starting value:
    // QRVCLReport1DefinirColonne gives that column the remaining width when the page has room.
    largeurs_ = {LargeurTexteImpCahier(QRVCLReport1, "X" + mesure + "X"),
                 LargeurTexteImpCahier(QRVCLReport1, "X" + T("EcnImpCahierDeTexteSaisieTelecharger") + "X"), 10};
    const double P = LargeurImprimableImpCahier(QRVCLReport1);
    const double somme = largeurs_[0] + largeurs_[1] + largeurs_[2];
    // Work text runs over columns two and three, so its width must follow the split made in
    // QRVCLReport1DefinirColonne. With widths 120, 60 and 10, a page of 500 leaves 500 - 120 =
    // 380; a page of 152 shrinks the columns by 152 / 190 and leaves 70 * 0.8 = 56.
    const double largeurTravail = P >= somme ? P - largeurs_[0] : (largeurs_[1] + largeurs_[2]) * P / somme;

    const std::vector<DocumentImpCdT> documents = DocumentsImpCdT(cahier_, 0);
    const std::vector<std::string> fichiers = LibellesNature(documents, kNatureDocumentFichier);
    const std::vector<std::string> sites = LibellesNature(documents, kNatureDocumentLien);
    std::string categorie;
    if (cahier->Categorie)
        if (const auto c = LireEnregistrement<CategorieCahierDeTexte>(cahier->Categorie)) categorie = Rogner(c->Libelle.Texte());
    std::string contenu;
    if (cahier->Contenu) RecupererTexteChaine(cahier->Contenu, contenu);
    const std::string titre = Rogner(cahier->Titre.Texte());
    // Files and links count as content when their option is on. An entry with nothing but files,
    // printed without them, gets no content heading, while the work section below is still
    // printed.
    const bool vide = titre.empty() && categorie.empty() && contenu.empty() && (!AvecSitesCdT || sites.empty()) &&
                      (!AvecPiecesCdT || fichiers.empty());
    // The label goes on the first row and the following rows leave it blank. One item takes the
    // singular text, several the plural; an empty list adds no row.
    const auto liste = [this](const std::vector<std::string>& items, const char* un, const char* plusieurs) {
        for (size_t i = 0; i < items.size(); ++i)
            Ajouter(kImpCdTSaisiePieceCahier, i == 0 ? T(items.size() == 1 ? un : plusieurs) + " :" : std::string(), items[i]);
    };
    if (!vide) {
        Ajouter(kImpCdTSaisieBlanc);
        Ajouter(kImpCdTSaisieEntete, T("EcnAffSaisieCahierContenu") + " :");
        // The heading is drawn over its own row and the next, so this blank row is its lower half;
        // without it the following text would overlap the heading. The same holds for the blank
        // rows after the title and the work heading.
        Ajouter(kImpCdTSaisieBlanc);
        if (!titre.empty() || !categorie.empty()) {
            Ajouter(kImpCdTSaisieTitre, titre);
            Ajouter(kImpCdTSaisieBlanc);
        }
        for (const std::string& l : CouperTexteImpCahier(QRVCLReport1, contenu, P)) Ajouter(kImpCdTSaisieContenu, l);
        Ajouter(kImpCdTSaisieBlanc);
        if (AvecPiecesCdT) liste(fichiers, "EcnImpCahierDeTexteSaisiePieceATelecharger", "EcnImpCahierDeTexteSaisiePiecesATelecharger");
        if (AvecSitesCdT) liste(sites, "EcnImpCahierDeTexteSaisieSiteAConsulter", "EcnImpCahierDeTexteSaisieSitesAConsulter");
        Ajouter(kImpCdTSaisieBlanc);
    }
    // The full stop belongs to the no-work text alone, since + binds tighter than the conditional.
    Ajouter(kImpCdTSaisieEntete, apprendre || faire ? T("EcnAffSaisieCahierTravailALaMaison") : T("EcnImpCahierDeTexteSaisiePasDeTravail") + ".");
    Ajouter(kImpCdTSaisieBlanc);
    // 0 is neither genre, so the first work opens a heading. As the works are sorted by genre, a
    // heading is not repeated further down.
    int genre = 0;
    for (const TravailImp& t : travaux) {
        const int g = TravailAFaireEstAApprendre(t.Numero) ? 1 : 2;
        if (g != genre) {
            genre = g;
            Ajouter(kImpCdTSaisieGenre, T(g == 1 ? "TvlTravailAFaireGenreAApprendre" : "TvlTravailAFaireGenreAFaire"));
        }
        const std::vector<std::string> lignes = CouperTexteImpCahier(QRVCLReport1, Rogner(t.Travail.Libelle.Texte()), largeurTravail);
        for (size_t i = 0; i < lignes.size(); ++i) Ajouter(kImpCdTSaisieTravail, i == 0 ? libelleEcheance(t.Travail) : std::string(), lignes[i]);
        const std::vector<DocumentImpCdT> docs = (AvecPiecesTaF || AvecSitesTaF) ? DocumentsImpCdT(cahier_, t.Numero) : std::vector<DocumentImpCdT>{};
        const auto items = [this](const std::vector<std::string>& l, const char* cle) {
            for (size_t i = 0; i < l.size(); ++i) Ajouter(kImpCdTSaisiePieceTravail, {}, i == 0 ? T(cle) + " :" : std::string(), l[i]);
        };
        if (AvecPiecesTaF) items(LibellesNature(docs, kNatureDocumentFichier), "EcnImpCahierDeTexteSaisieTelecharger");
        if (AvecSitesTaF) items(LibellesNature(docs, kNatureDocumentLien), "EcnImpCahierDeTexteSaisieConsulter");
    }
}

// ---- the page band -----------------------------------------------------------------------------

void TFicheImpCdTSaisie::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // The columns of the previous call are freed first, or they would pile up in the band. During
    // measuring the band is left without columns.
    bande->LibererColonnes();
    if (QRVCLReport1.EnMesure) return;
    const double P = LargeurImprimableImpCahier(QRVCLReport1);
    const double somme = largeurs_[0] + largeurs_[1] + largeurs_[2];
    std::array<double, 3> l = largeurs_;
    // With room to spare the last column takes the rest: 120, 60 and 10 on a page of 500 become
    // 120, 60 and 320. On a narrower page the three shrink by the same factor and still add up to
    // P.
    if (P >= somme) l[2] = P - l[0] - l[1];
    else
        for (double& x : l) x = x * P / somme;
    // Columns count from 1 for the drawing code and from 0 in the array. k is captured by value
    // because it is gone once the loop ends.
    for (int k = 1; k <= 3; ++k)
        bande->AjouterColonne(0, 255, l[size_t(k - 1)], [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
            DessinerCellule(b, k, ligne, etat, c, rect);
        });
}

bool TFicheImpCdTSaisie::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

std::string TFicheImpCdTSaisie::TexteTitre() const {
    const auto c = LireEnregistrement<tvl::Cours>(cours_);
    if (!c) return {};
    return NomCoursImpCdT(*c) + " - " + T("TvlConstTitreCours") + PartieMatiereImpCdTSaisie(Rogner(LireLibelleMatiere(c->Matiere))) + " " +
           T("TvlConstDu") + " " + FormaterDateHeure("dddd d mmmm yyyy", TDateTime(date_)) + " - " + NomsProfesseursImpCdT(cours_);
}

void TFicheImpCdTSaisie::DessinerCellule(TQRVCLBande& b, int colonne, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    const int taille = c.Font.Size();
    // The title text comes from no stored row, so it is handled before the test that a row has
    // been read. Column 1 draws it across the three columns and the others draw nothing.
    if (etat.LigneTitre) {
        if (colonne != 1) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, 3);
        b.DessinerCellule(c, r, TexteTitre(), DT_CENTER | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpCdTSaisie& l = lignes_.Courante();
    const auto texte = [&](const TRect& r, const std::string& t, TFontStyles style) {
        if (!t.empty()) b.DessinerCellule(c, r, t, DT_LEFT | DT_VCENTER, 0, clWhite, style, clBlack, true);
    };
    // Widens a copy of the cell from the current column to the third. The second row is left out
    // on the page's last row, where there is no next row to reach into.
    const auto travers = [&](bool deuxLignes) {
        TRect r = rect;
        b.CalculerPositionColonnes(r, colonne, 3);
        if (deuxLignes && !etat.DerniereLignePage) b.CalculerPositionLignes(r, ligne, ligne + 1);
        return r;
    };
    switch (l.Genre) {
    case kImpCdTSaisieEntete:
        if (colonne != 1) return;
        c.Font.SetSize(taille + 1);
        texte(travers(true), l.Texte1.Texte(), fsBold);
        // The size is put back because the same canvas goes on to draw other cells, which would
        // otherwise grow a point at each heading.
        c.Font.SetSize(taille);
        break;
    case kImpCdTSaisieTitre:
        if (colonne == 1) texte(travers(true), l.Texte1.Texte(), 0);
        break;
    case kImpCdTSaisieContenu:
        if (colonne == 1) texte(travers(false), l.Texte1.Texte(), 0);
        break;
    case kImpCdTSaisieGenre:
        if (colonne == 1) texte(travers(false), l.Texte1.Texte(), fsItalic);
        break;
    case kImpCdTSaisiePieceCahier:
        if (colonne == 1) texte(rect, l.Texte1.Texte(), fsItalic);
        else if (colonne == 2) texte(travers(false), l.Texte2.Texte(), 0);
        break;
    case kImpCdTSaisieTravail:
        if (colonne == 1) texte(rect, l.Texte1.Texte(), 0);
        else if (colonne == 2) texte(travers(false), l.Texte2.Texte(), 0);
        break;
    // No widening here: label and item sit side by side in columns two and three, and a widened
    // label would run over the item.
    case kImpCdTSaisiePieceTravail:
        if (colonne == 2) texte(rect, l.Texte2.Texte(), 0);
        else if (colonne == 3) texte(rect, l.Texte3.Texte(), 0);
        break;
    default: break;
    }
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpCahierDeTexteSaisie() {
    RegistreCoquille().AjouterRepondeurImpression("ImpCahierDeTexteSaisieParProf", LancerImpCdTSaisieParProf);
    RegistreCoquille().AjouterRepondeurImpression("ImpCahierDeTexteSaisieParClasse", LancerImpCdTSaisieParClasse);
}

void FinaliserImpCahierDeTexteSaisie() {
    if (ouverteImpCdTSaisie) ouverteImpCdTSaisie->Close();
}

} // namespace tvl
