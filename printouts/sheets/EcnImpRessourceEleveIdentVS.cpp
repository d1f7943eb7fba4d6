/*
 * Turns the dossiers of the chosen students into a landscape document made of typed lines, drawn
 * on a grid of nine columns. Imprimer prepares a pass whose fill step hands the students and the
 * rules to AjouterDossiersVS. This stacks the lines in memory, counting them against the page
 * height, before they are copied into the print table. The report then has QRVCLReport1Lire point
 * that table at a line, and the column functions draw from the current line. The filling goes
 * through the dossier lines and event counters that the student screen also uses, so a guard
 * object puts them back at the end of the pass. One shared set of options drives the check boxes,
 * the filling and the drawing.
 */
#include "printouts/sheets/EcnImpRessourceEleveIdentVS.h"

#include <QCheckBox>
#include <QGroupBox>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>

#include "controls/EtatFenetre.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/engine/FormateurColonne.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/discipline/LignesDossier.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"

namespace tvl {

using namespace vcl;

namespace {

// The panel settings and this form's own options live under the same key: FormShow and
// ChargerOptions read it, FormClose empties and rewrites it.
constexpr const char* kOptionsImpDossierVS = "impRessourceEleveIdentVS";
// Title lines at the top of the band. The report, the pass and the row clamp in
// DerniereLigneDossierVS have to agree on this number, since the rank of a data line in the band
// starts after them.
constexpr uint32_t kLignesFixesDossierVS = 3;
// Also serves as the mark for "no background": EcrireVS skips the fill when a line carries exactly
// this colour.
constexpr uint32_t kBlancDossierVS = 0x00FFFFFF;
// Les largeurs des huit premières colonnes en % de la largeur imprimable ; la neuvième prend le reste.
constexpr double kPourcentsDossierVS[8] = {3.5, 14, 3.5, 12.5, 17.5, 17.5, 10, 17.5};
// Les cases de comptes dans leur ordre imprimé, au rang des compteurs de l'écran du dossier.
constexpr int kOrdreCasesDossierVS[kNombreCasesDossierVS] = {4, 3, 0, 1, 5, 2};
// A printed position, not a counter rank: position 4 of kOrdreCasesDossierVS shows counter 5.
// Colonne1VS gives this cell more width than the other five, so reordering the cells means moving
// this index too.
constexpr int kCaseCourriersDossierVS = 4;

std::string TexteVS(const char* cle) { return TraduireCle(cle); }

// A text made of blanks alone returns early, because substr called with npos as its start would
// throw.
std::string RognerVS(const std::string& s) {
    const size_t d = s.find_first_not_of(" \t\r\n");
    if (d == std::string::npos) return {};
    return s.substr(d, s.find_last_not_of(" \t\r\n") - d + 1);
}

// The class is read for the current student, hence the detour through SurEleve. The text comes
// back empty when the read writes nothing into it.
std::string ClasseSurPeriodeVS(uint32_t eleve, double debut, double fin) {
    std::string t;
    SurEleve(eleve, [&] { LireClasseEleveCourantEntreDates(t, debut, fin); });
    return t;
}

// Built from the year of the first calendar day alone: a first day in September 2024 gives
// "2024/2025".
std::string TexteAnneeScolaireVS() {
    const double premier = std::floor(LireCalendrier().PremierJour);
    const int annee = std::atoi(FormaterDateHeure("yyyy", TDateTime(premier)).c_str());
    return TexteVS("EcnImpRessourceProfesseurIdentANNEESCOLAIRE") + " : " + std::to_string(annee) + "/" + std::to_string(annee + 1);
}

// Ce que le remplissage garde d'un élève à l'autre.
class RemplissageDossierVS {
public:
    // Keeps references to the lines, the rules and the options inside the rules, so all of them
    // must outlive this object. AjouterDossiersVS meets this by using it as a temporary.
    RemplissageDossierVS(TLignesDossierVS& f, const ReglesDossierVS& r) : f_(f), r_(r), o_(r.Options) {}

    // Walks the students in the given order, in one of two layouts: a table per student, with that
    // student's own counts, or one common table, where every student is handed the same totals and
    // Eleve prints them once. Students with nothing to show leave no trace in the lines.
    void Eleves(const std::vector<uint32_t>& eleves) {
        const bool tous = !o_.UnTabParEleve;
        std::array<int32_t, kNombreCompteursDossier> totaux{};
        // sans le tableau des événements, les comptes ne décident de rien : ils ne sont pas faits
        const bool compter = o_.AvecEvenements;
        if (tous && compter) {
            // les comptes de l'année de tous les élèves choisis, sommés
            CompterEvenementsEleves(eleves);
            // Copied out at once, because the counters are shared and the rest of the pass works
            // with the copy.
            totaux = CompteursEvenements;
        }
        for (uint32_t e : eleves) {
            // un élève supprimé par un autre poste n'a pas de dossier
            if (!EleveExiste(e)) continue;
            // Rebuilds the shared dossier lines for this one student. LignesDossierNombre and the
            // positions read later in Eleve refer to this build, so it must come before both.
            ConstruireLignesDossiersEleves({e}, &r_.Debut, &r_.Fin, o_.DossiersDeployes);
            std::array<int32_t, kNombreCompteursDossier> c = totaux;
            if (!tous && compter) {
                CompterEvenementsEleves({e});
                c = CompteursEvenements;
            }
            // The sum tells whether there is any event at all. Without the events option the array
            // is still all zeros, so t is 0 and the dossier lines alone decide.
            const int32_t t = std::accumulate(c.begin(), c.end(), 0);
            const uint32_t n = LignesDossierNombre();
            // With events on, 3 events and no dossier line keep the student for the counts; 0
            // events and 2 dossier lines keep the student for the dossiers; 0 and 0 skip the
            // student.
            if (!((t > 0 && o_.AvecEvenements) || n > 0)) continue;
            Eleve(e, c, t, n);
            // Cleared after a student has really been handled. A skipped one therefore neither
            // causes a separation before the next nor uses up the single line of totals.
            premier_ = false;
        }
    }

private:
    // Writes one student in a fixed order: separation, heading, counts, section title, then the
    // dossier lines. The headings repeated at the top of a page depend on the number of lines
    // already stored, so an extra line added anywhere here shifts every later page test.
    void Eleve(uint32_t e, const std::array<int32_t, kNombreCompteursDossier>& c, int32_t t, uint32_t n) {
        const bool tous = !o_.UnTabParEleve;
        LireNomPrenomEleve(e, nom_);
        classe_ = ClasseSurPeriodeVS(e, r_.Debut, r_.Fin);
        // The common table names the class over the period of the lists in each dossier heading,
        // while the continuation heading uses the class over the dossier period. In the
        // per-student layout the two are the same.
        classeListes_ = tous ? ClasseSurPeriodeVS(e, r_.DebutListes, r_.FinListes) : classe_;
        if (!tous) {
            // The separation goes before a student rather than after, so the document neither
            // starts nor ends with padding: the rest of the page in page mode, two blank lines
            // otherwise.
            if (!premier_) {
                if (o_.UnEleveParPage) f_.CompleterPage(r_.LignesParPage);
                else f_.Vide(), f_.Vide();
            }
            if (o_.UnEleveParPage) TitreBloc();
            else LigneEleve(false);
        }
        // Per student, the counts need at least one event. In the common table they are printed
        // with the first student kept, even if every total is zero.
        const bool comptes = o_.AvecEvenements && ((!tous && t > 0) || (tous && premier_));
        if (comptes) Comptes(c);
        if (n == 0) return;
        // The student headings already end with a blank line, so one is added here only when
        // counts come just before, or in the common table, where it also separates one student
        // from the next.
        if (tous || comptes) f_.Vide();
        premierDossier_ = true;
        // The section title comes back for each student in the per-student layout and appears once
        // in the common table.
        if (!tous || !sectionFaite_) {
            LigneDossierVS& s = f_.Ajouter(kDossierVSSection);
            s.Style = fsBold | fsItalic;
            s.Texte.Affecter(TexteVS("EcnImpRessourceEleveIdentVSDossiersParticuliers"));
            sectionFaite_ = true;
        }
        // Positions start at 1. A position that no longer yields a line is passed over, and the
        // page test with it.
        for (uint32_t p = 1; p <= n; ++p) {
            const std::optional<LigneDossier> l = LigneDossierALaPosition(p);
            if (!l) continue;
            if (l->EstDossier) Dossier(*l);
            else Evenement(*l);
            const uint32_t parPage = r_.LignesParPage;
            if (parPage == 0 || f_.Lignes.size() % parPage != 0 || p == n) continue;
            // la page est pleine juste et la suite passe sur la suivante : son titre d'abord
            if (!tous) {
                if (o_.UnEleveParPage) TitreBloc();
                else LigneEleve(true);
            } else if (l->EstDossier) {
                LigneEleve(true);
            }
            const std::optional<LigneDossier> suivante = LigneDossierALaPosition(p + 1);
            // The page ended with the dossier's own block and its events start on the next one, so
            // their column titles are written again above them.
            if (l->EstDossier && suivante && !suivante->EstDossier) EnTeteEvenements();
        }
    }

    // Four lines in all. Each blank one is taken up by the text before it, which Colonne1VS draws
    // two lines high; removing a blank would let that text run over the next line.
    void TitreBloc() {
        LigneDossierVS& t = f_.Ajouter(kDossierVSTitrePage);
        t.Style = fsBold;
        t.Texte.Affecter(TexteVS("EcnImpRessourceEleveIdentVSTitrePage") + " " + TexteVS("EcnImpRessourceEleveIdentVSDe") + " " + nom_ + " (" + classe_ + ")");
        f_.Vide();
        f_.Ajouter(kDossierVSAnnee).Texte.Affecter(TexteAnneeScolaireVS());
        f_.Vide();
    }

    // With suite, marks the heading as the continuation of a student begun on an earlier page. It
    // is bold as the heading of a per-student table and italic as a reminder inside the common
    // one. The blank line after it is its second drawn line.
    void LigneEleve(bool suite) {
        LigneDossierVS& l = f_.Ajouter(kDossierVSEleve);
        l.Style = o_.UnTabParEleve ? fsBold : fsItalic;
        std::string t = nom_ + " (" + classe_ + ")";
        if (suite) t += " - " + TexteVS("EcnImpRessourceEleveIdentVSSuite");
        l.Texte.Affecter(t);
        f_.Vide();
    }

    // Adds a section title and one line holding the six cells. The title speaks of totals when the
    // table is shared by all the students.
    void Comptes(const std::array<int32_t, kNombreCompteursDossier>& c) {
        LigneDossierVS& s = f_.Ajouter(kDossierVSSection);
        s.Style = fsBold | fsItalic;
        s.Texte.Affecter(TexteVS(o_.UnTabParEleve ? "EcnImpRessourceEleveIdentVSEvenements" : "EcnImpRessourceEleveIdentVSTotalEvenements"));
        LigneDossierVS& l = f_.Ajouter(kDossierVSComptes);
        l.Style = fsBold;
        for (int i = 0; i < kNombreCasesDossierVS; ++i) {
            // i is the printed position, genre the counter shown there: position 0 shows counter
            // 4, position 1 counter 3. Texts and colours are stored by position, the way
            // Colonne1VS reads them back.
            const int genre = kOrdreCasesDossierVS[i];
            const int32_t nombre = c[size_t(genre)];
            l.Comptes[size_t(i)].Affecter(TexteCompteDossierVS(genre, nombre));
            // A zero count stays on white, so the coloured cells stand out as the ones holding
            // events.
            l.CouleursComptes[size_t(i)] = nombre != 0 ? CouleursDossier[size_t(genre)] : kBlancDossierVS;
        }
    }

    // Column titles for the events. They are written under an unfolded dossier that has elements,
    // and again at the top of a page when the events were pushed there.
    void EnTeteEvenements() {
        LigneDossierVS& l = f_.Ajouter(kDossierVSEnTeteEvenements);
        l.Genre.Affecter(TexteVS("EcnAffInfosEleveDossierSuivi"));
        l.Date.Affecter(TexteVS("EcnAffInfosEleveDossierDate"));
        l.RespAdministratif.Affecter(TexteVS("EcnAffInfosEleveDossierRespAdm"));
        l.RespEleve.Affecter(TexteVS("EcnAffInfosEleveDossierRespEleve"));
        l.Commentaire.Affecter(TexteVS("EcnAffInfosEleveDossierCom"));
        l.Publie.Affecter(TexteVS("EcnAffInfosEleveDossierPub"));
        l.CouleurTexte = clGray;
        l.Style = fsBold;
    }

    // Writes a dossier as one block: heading, optional remark, description lines, then the event
    // titles. The heading line also records how many lines follow it in the frame, since the frame
    // is drawn from that line alone.
    void Dossier(const LigneDossier& d) {
        if (!premierDossier_) f_.Vide();
        premierDossier_ = false;
        const uint32_t parPage = r_.LignesParPage;
        // un en-tête de dossier ne tombe pas sur la dernière ligne d'une page
        if (parPage > 1 && (f_.Lignes.size() + 1) % parPage == 0) f_.CompleterPage(parPage);
        // la description entière : la ligne de l'écran n'en garde que le début
        const std::optional<tvl::Dossier> lu = LireEnregistrement<tvl::Dossier>(d.NumeroDossier);
        // Falls back on the shorter text of the screen line when the record cannot be read.
        // Trimming turns a description made of blanks into an empty one, which the test on the
        // first piece then drops.
        const std::string description = RognerVS(lu ? lu->Commentaire.Texte() : d.Commentaire.Texte());
        std::vector<std::string> lignes;
        // Without a cutting function in the rules, the whole description stays on one line, and
        // EcrireVS shortens it if it is too wide.
        if (r_.Decouper) lignes = r_.Decouper(description);
        else lignes.push_back(description);
        const bool avecDescription = !lignes.empty() && !lignes.front().empty();
        const std::string remarque = d.ContexteDetaille.Texte();
        // Unfolded either by the option, for all the dossiers, or because this very line is.
        const bool deploye = o_.DossiersDeployes || d.Deploye;
        std::string genre;
        TexteCategorieObjetDossier(d.Categorie, genre);
        LigneDossierVS& h = f_.Ajouter(kDossierVSEnTeteDossier);
        h.Style = fsBold;
        h.CouleurTexte = d.CouleurCategorie;
        std::string texte = d.Titre.Texte();
        // In the common table no heading above the dossier names the student, so the name and
        // class go in front of the title.
        if (!o_.UnTabParEleve) texte = nom_ + " (" + classeListes_ + ") - " + texte;
        h.Texte.Affecter(texte);
        h.LibelleGenreDossier.Affecter(genre);
        h.GenreDossier = d.Categorie;
        h.Deploye = deploye;
        // Needs an explicit 0: Ajouter copies this field from the previous line, which holds 1
        // when the dossier before ended with an event.
        h.EvenementDossier = 0;
        if (d.Publie) {
            // Both forms are stored: Colonne9VS picks the image for a colour print when it is
            // available, and the letter otherwise.
            h.Publie.Affecter("x");
            h.PublieImage = 1;
        }
        h.ARemarque = !remarque.empty();
        // Must match the number of description lines added below, because LignesDuDossierVS
        // derives the height of the frame from it.
        h.LignesDescription = avecDescription ? uint32_t(lignes.size()) : 0;
        // Stays false when the heading has neither remark nor description under it. Otherwise it
        // is true until the first event, which takes it as PremierEvenement and gets a top edge in
        // Colonne9VS.
        depuisEvenement_ = false;
        if (!remarque.empty()) {
            LigneDossierVS& r = f_.Ajouter(kDossierVSRemarque);
            r.CouleurTexte = d.CouleurCategorie;
            r.Texte.Affecter(remarque);
            depuisEvenement_ = true;
        }
        if (avecDescription) {
            for (const std::string& l : lignes) f_.Ajouter(kDossierVSDescription).Texte.Affecter(l);
            depuisEvenement_ = true;
        }
        if (d.AElements && deploye) EnTeteEvenements();
    }

    // Writes one event line. The dossier's category and unfolded state are not set here: they come
    // down from the line above through Ajouter.
    void Evenement(const LigneDossier& d) {
        LigneDossierVS& l = f_.Ajouter(kDossierVSEvenement);
        l.PremierEvenement = depuisEvenement_;
        // Consumed by the first event, so the next ones of the same dossier go without the extra
        // top edge.
        depuisEvenement_ = false;
        l.EvenementDossier = 1;
        l.Lettre.Affecter(d.CodeGenre.Texte());
        l.Genre.Affecter(d.Nature.Texte());
        l.Date.Affecter(d.Dates.Texte());
        l.RespAdministratif.Affecter(d.RespAdministratif.Texte());
        l.RespEleve.Affecter(d.RespEleve.Texte());
        l.Commentaire.Affecter(d.CommentaireElement.Texte());
        if (d.Publie) {
            l.Publie.Affecter("x");
            l.PublieImage = 1;
        }
        if (d.Reception) l.Reception.Affecter(TexteVS("EcnImpRessourceEleveIdentVSAbrevReception"));
        l.CouleurFond = d.CouleurGenre;
    }

    TLignesDossierVS& f_;
    const ReglesDossierVS& r_;
    const OptionsDossierVS& o_;
    std::string nom_, classe_, classeListes_;
    // These flags have different lifetimes: premier_ and sectionFaite_ hold for the whole run,
    // premierDossier_ restarts with each student who has dossier lines, and depuisEvenement_
    // restarts with each dossier.
    bool premier_ = true, sectionFaite_ = false, premierDossier_ = true, depuisEvenement_ = false;
};

} // namespace

// ---- les lignes -------------------------------------------------------------------------------------

LigneDossierVS& TLignesDossierVS::Ajouter(uint8_t type) {
    // A new line starts empty, then takes from the line before it the dossier state and the
    // counts, but no text, style or colour. This is how blank, remark and event lines keep the
    // category of their dossier. Callers finish filling the returned line before adding another,
    // so no reference is held across push_back.
    LigneDossierVS l{};
    if (!Lignes.empty()) {
        const LigneDossierVS& p = Lignes.back();
        l.Deploye = p.Deploye;
        l.EvenementDossier = p.EvenementDossier;
        l.GenreDossier = p.GenreDossier;
        l.Comptes = p.Comptes;
        l.CouleursComptes = p.CouleursComptes;
    }
    l.Type = type;
    l.CouleurTexte = clBlack;
    l.CouleurFond = kBlancDossierVS;
    Lignes.push_back(l);
    return Lignes.back();
}

// Adds blank lines up to the next multiple of the page height: 42 lines at 30 a page become 60. An
// empty list or a page that is exactly full gains nothing, and a height of zero is refused before
// the modulo.
void TLignesDossierVS::CompleterPage(uint32_t parPage) {
    if (parPage == 0) return;
    while (Lignes.size() % parPage != 0) Vide();
}

std::string TexteCompteDossierVS(int genre, int32_t nombre) {
    if (genre < 0 || genre >= kNombreCompteursDossier) return {};
    // le texte d'un compteur de l'écran du dossier, une seule règle du singulier pour les deux
    int32_t& compteur = CompteursEvenements[size_t(genre)];
    // TexteNombreEvenements takes its number from the shared counter, not from a parameter. The
    // wanted number is put there for the length of the call and the previous value comes back
    // right after, so callers see no change.
    const int32_t garde = compteur;
    compteur = nombre;
    std::string t = TexteNombreEvenements(genre);
    compteur = garde;
    return t;
}

// Adds to the lines already in f and does not clear them. Each call starts with fresh flags: a
// second call on the same list would put no separation before its first student and would repeat
// the section title.
void AjouterDossiersVS(TLignesDossierVS& f, const std::vector<uint32_t>& eleves, const ReglesDossierVS& regles) {
    RemplissageDossierVS(f, regles).Eleves(eleves);
}

// ---- la vue du dossier élève ------------------------------------------------------------------------

namespace {
// La période de l'écran du dossier élève : celle de l'affichage des listes sur les vues des classes et
// des groupes, l'année scolaire ailleurs.
void PeriodeVueDossiersVS(double& debut, double& fin) {
    const int g = GenreSelectionCourante();
    if (g == kVueRessourceClasses || g == kVueRessourceGroupes) {
        debut = AffichagePeriodes.Selection.DateDebut;
        fin = AffichagePeriodes.Selection.DateFin;
        // Two zero dates mean that no period is set. The span then starts at the first date of the
        // relations and ends 364 days later, which makes 365 days with both ends included.
        if (debut != 0 || fin != 0) return;
        debut = PremiereDateAnneeRelations();
        fin = debut + 364;
        return;
    }
    const CalendrierBase c = LireCalendrier();
    // The whole part of a date is its day, so any time of day is dropped from both ends.
    debut = std::floor(c.PremierJour);
    fin = std::floor(c.DernierJour);
}
} // namespace

// Has to be created before the pass rebuilds anything: it notes whether the screen had lines, over
// which period, and copies the counters and averages. The lines themselves are not copied but
// built again at the end.
TGardeVueDossiersVS::TGardeVueDossiersVS() : avaitLignes_(LignesDossierNombre() > 0) {
    PeriodeVueDossiersVS(debut_, fin_);
    compteurs_ = CompteursEvenements;
    moyennes_ = MoyennesEvenementsClasse;
}

TGardeVueDossiersVS::~TGardeVueDossiersVS() {
    // les lignes des élèves que l'écran montre, refaites comme il les fait ; aucune sans elles
    if (avaitLignes_) ConstruireLignesDossiersSelection(debut_, fin_);
    else LibererLignesDossier();
    // Put back after the lines are rebuilt, so whatever the rebuilding does to the counters and
    // averages does not remain.
    CompteursEvenements = compteurs_;
    MoyennesEvenementsClasse = moyennes_;
}

// ---- le dessin --------------------------------------------------------------------------------------

namespace {

// What the nine column functions share while drawing. The pointers lead to members of the form,
// which must stay alive as long as the columns that hold this structure.
struct DessinDossierVS {
    TQRVCLReport* Rapport = nullptr;
    TLignesImpression<LigneDossierVS>* Lignes = nullptr;
    const QImage* Coche = nullptr;
    bool UnEleveParPage = true;
    std::string Annee;
};

// Common filter of the column functions: gives null for a title line, a line that was not read, a
// missing table or a blank line. Blank lines thus draw nothing and leave visible what a taller
// cell above has put there.
const LigneDossierVS* LigneLueVS(const DessinDossierVS& d, const TEtatLigne& etat) {
    if (etat.LigneTitre || !etat.LigneLue || !d.Lignes->Existe()) return nullptr;
    const LigneDossierVS& l = d.Lignes->Courante();
    return l.Type == kDossierVSVide ? nullptr : &l;
}

// La dernière ligne de données de la page (rang dans la bande).
int32_t DerniereLigneDossierVS(const TQRVCLReport& r) { return int32_t(r.LignesFixes + r.LignesParPage) - 1; }

// Widens a cell to columns de to a, counted from 1, and to several lines when asked. The height is
// cut at the last data line: with 3 title lines and 30 data lines the last rank is 32, so a block
// of five lines starting at rank 30 stops at 32 instead of 34.
TRect EtendueVS(const TQRVCLBande& b, const TRect& rect, int32_t de, int32_t a, int32_t ligne, int32_t lignes) {
    TRect r = rect;
    b.CalculerPositionColonnes(r, de, a);
    if (lignes > 1) b.CalculerPositionLignes(r, ligne, std::min(ligne + lignes - 1, DerniereLigneDossierVS(*b.Rapport())));
    return r;
}

// L'écrivain de cellule : police réduite de `reduction`, couleur et style de la ligne, fond rempli
// quand il n'est pas blanc, texte raccourci d'un "." sur une ligne, centré verticalement.
void EcrireVS(const TQRVCLBande& b, TCanvas& c, const TRect& r, const LigneDossierVS& l, uint32_t format, int reduction, bool cadre,
            const std::string& texte) {
    // The size is kept because the canvas goes on to serve other cells. The reduction is taken
    // from the report font, with a floor of one point, and the end of the function resets size,
    // style and colour.
    const int taille = b.Rapport()->Font.Size();
    c.Font.SetSize(std::max(1, taille - reduction));
    if (l.CouleurFond != kBlancDossierVS) b.RemplirFondCellule(c, r, TColor(l.CouleurFond), true);
    b.DefinirPoliceCellule(c, TColor(l.CouleurTexte), TFontStyles(l.Style & 3));
    uint32_t aligne = format;
    // The type of line can overrule the alignment asked for: titles, counts and event headings are
    // centred, while dossier headings and events keep the caller's choice. The other types go to
    // the left.
    if (l.Type == kDossierVSTitrePage || l.Type == kDossierVSComptes || l.Type == kDossierVSEnTeteEvenements) aligne = DT_CENTER;
    else if (l.Type != kDossierVSEnTeteDossier && l.Type != kDossierVSEvenement) aligne = DT_LEFT;
    b.EcrireTexteCellule(c, r, texte, uint16_t(aligne | DT_VCENTER | DT_SINGLELINE), true, ".");
    if (cadre) TQRVCLBande::TracerBordsCellule(c, r, bcGauche | bcBas | bcDroite | bcHaut, l.Type == kDossierVSEvenement ? clGray : clBlack);
    c.Font.SetSize(taille);
    c.Font.SetStyle(0);
    c.Font.SetColor(clBlack);
}

// Draws the chosen edges with a pen three units wide, then restores the pen, which is shared with
// the thin borders. It marks out the blocks when the print has no colour.
void CadreEpaisVS(TCanvas& c, const TRect& r, uint8_t bords) {
    const int largeur = c.Pen.Width;
    const TColor couleur = c.Pen.Color;
    c.Pen.Width = 3;
    c.Pen.Color = clBlack;
    if (bords & bcHaut) c.MoveTo(r.Left, r.Top), c.LineTo(r.Right, r.Top);
    if (bords & bcBas) c.MoveTo(r.Left, r.Bottom), c.LineTo(r.Right, r.Bottom);
    if (bords & bcGauche) c.MoveTo(r.Left, r.Top), c.LineTo(r.Left, r.Bottom);
    if (bords & bcDroite) c.MoveTo(r.Right, r.Top), c.LineTo(r.Right, r.Bottom);
    c.Pen.Width = largeur;
    c.Pen.Color = couleur;
}

// The heading, the remark if there is one, and the description lines: a remark and three
// description lines make 5.
int32_t LignesDuDossierVS(const LigneDossierVS& l) { return 1 + (l.ARemarque ? 1 : 0) + int32_t(l.LignesDescription); }

// Besides its own narrow cell, the first column draws what spans the whole width: the year,
// titles, counts, and the frame of a dossier.
void Colonne1VS(const DessinDossierVS& d, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    if (etat.LigneTitre) {
        // The year goes on the first title line alone. With one student per page it is left out,
        // because TitreBloc already prints it among the data lines.
        if (ligne != 0 || d.UnEleveParPage) return;
        LigneDossierVS annee{};
        annee.Type = kDossierVSTitrePage;
        annee.Style = fsBold;
        annee.CouleurFond = kBlancDossierVS;
        EcrireVS(b, c, EtendueVS(b, rect, 1, 9, ligne, 1), annee, DT_CENTER, 0, false, d.Annee);
        return;
    }
    const LigneDossierVS* l = LigneLueVS(d, etat);
    if (!l) return;
    switch (l->Type) {
    case kDossierVSTitrePage:
    case kDossierVSAnnee:
    case kDossierVSEleve:
    case kDossierVSSection:
        // The types up to kDossierVSEleve take two lines, the second being the blank line that the
        // filling puts after them. The test relies on the order of the type values, so a type
        // inserted among them changes which texts are tall.
        EcrireVS(b, c, EtendueVS(b, rect, 1, 9, ligne, l->Type <= kDossierVSEleve ? 2 : 1), *l, DT_LEFT, l->Type == kDossierVSTitrePage ? 0 : 1,
               false, l->Texte.Texte());
        return;
    case kDossierVSComptes: {
        const TRect tout = EtendueVS(b, rect, 1, 9, ligne, 1);
        // Five gaps of 10 are set aside, then the rest is shared in six. For a width of 1250, a is
        // 200: five cells of 175 and one of 325 make 1200, and the gaps bring it back to 1250.
        const int a = (tout.Width() - 50) / 6;
        int x = tout.Left;
        for (int i = 0; i < kNombreCasesDossierVS; ++i) {
            const int largeur = i == kCaseCourriersDossierVS ? a + 5 * a / 8 : a - a / 8;
            // A copy, since EcrireVS takes the background from the line and each cell has its own
            // colour.
            LigneDossierVS k = *l;
            k.CouleurFond = l->CouleursComptes[size_t(i)];
            EcrireVS(b, c, Rect(x, tout.Top, x + largeur, tout.Bottom), k, DT_CENTER, 2, true, l->Comptes[size_t(i)].Texte());
            x += largeur + 10;
        }
        return;
    }
    case kDossierVSEnTeteDossier: {
        // The frame covers columns 1 to 8 over the whole block, leaving the ninth to Colonne9VS.
        // Its white fill lies where the title, remark and description are written, so it must be
        // drawn before them.
        const TRect r = EtendueVS(b, rect, 1, 8, ligne, LignesDuDossierVS(*l));
        b.RemplirFondCellule(c, r, clWhite, true);
        TQRVCLBande::TracerBordsCellule(c, r, bcGauche | bcBas | bcDroite | bcHaut, d.Rapport->Couleur ? TColor(l->CouleurTexte) : clBlack);
        return;
    }
    case kDossierVSEnTeteEvenements:
        // One title cell covers columns 1 to 3, which is why the second and third columns draw
        // nothing on this line.
        EcrireVS(b, c, EtendueVS(b, rect, 1, 3, ligne, 1), *l, DT_CENTER, 2, true, l->Genre.Texte());
        return;
    case kDossierVSEvenement:
        EcrireVS(b, c, rect, *l, DT_CENTER, 2, false, l->Lettre.Texte());
        TQRVCLBande::TracerBordsCellule(c, rect, bcHaut | bcBas | bcGauche, clGray);
        return;
    default:
        return;
    }
}

void Colonne2VS(const DessinDossierVS& d, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    const LigneDossierVS* l = LigneLueVS(d, etat);
    if (!l) return;
    const int demi = rect.Height() / 2;
    switch (l->Type) {
    case kDossierVSEnTeteDossier: {
        // Stops at column 7, as the eighth holds the category label of the dossier.
        const TRect r = EtendueVS(b, rect, 2, 7, ligne, 1);
        EcrireVS(b, c, r, *l, DT_LEFT, 2, false, l->Texte.Texte());
        TQRVCLBande::TracerBordsCellule(c, r, bcHaut | bcGauche, d.Rapport->Couleur ? TColor(l->CouleurTexte) : clBlack);
        return;
    }
    case kDossierVSRemarque: {
        TRect r = EtendueVS(b, rect, 2, 8, ligne, 1);
        r.Left += 10;
        EcrireVS(b, c, r, *l, DT_LEFT, 2, false, l->Texte.Texte());
        return;
    }
    case kDossierVSDescription: {
        TRect r = EtendueVS(b, rect, 2, 8, ligne, 1);
        // Descriptions are set in by half a line height. The cutting in Imprimer narrows the
        // second column accordingly, so both must change together.
        r.Left += demi;
        EcrireVS(b, c, r, *l, DT_LEFT, 2, false, l->Texte.Texte());
        return;
    }
    case kDossierVSEvenement: {
        // The background goes back to white in this cell alone; the other cells of an event keep
        // the colour of the line.
        LigneDossierVS blanc = *l;
        blanc.CouleurFond = kBlancDossierVS;
        EcrireVS(b, c, rect, blanc, DT_LEFT, 2, false, l->Genre.Texte());
        TQRVCLBande::TracerBordsCellule(c, rect, bcHaut | bcBas, clGray);
        return;
    }
    case kDossierVSEnTeteEvenements:
        return;
    default:
        return;
    }
}

// Les colonnes 3 à 8 : une cellule de l'en-tête des événements ou d'un événement, le trait du haut d'un
// en-tête de dossier.
void ColonneDuMilieuVS(const DessinDossierVS& d, int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                     TRect& rect) {
    const LigneDossierVS* l = LigneLueVS(d, etat);
    if (!l) return;
    const TColor trait = d.Rapport->Couleur ? TColor(l->CouleurTexte) : clBlack;
    if (l->Type == kDossierVSEnTeteDossier) {
        // The category label is written on a copy without bold and four points smaller, aligned
        // right next to the title.
        if (colonne == 8) {
            LigneDossierVS genre = *l;
            genre.Style = 0;
            EcrireVS(b, c, rect, genre, DT_RIGHT, 4, false, l->LibelleGenreDossier.Texte());
        }
        // Colonne2VS has already drawn the top edge from column 2 to 7; column 7 adds nothing to
        // it.
        if (colonne != 7) TQRVCLBande::TracerBordsCellule(c, rect, bcHaut, trait);
        return;
    }
    const bool evenement = l->Type == kDossierVSEvenement;
    if (!evenement && l->Type != kDossierVSEnTeteEvenements) return;
    switch (colonne) {
    case 3:
        // On the heading line this place belongs to the wide cell drawn by the first column.
        if (evenement) {
            LigneDossierVS marque = *l;
            marque.CouleurTexte = clRed;
            marque.Style = fsBold | fsItalic;
            EcrireVS(b, c, rect, marque, DT_RIGHT, 2, false, l->Reception.Texte());
            TQRVCLBande::TracerBordsCellule(c, rect, bcHaut | bcDroite | bcBas, clGray);
        }
        return;
    case 4:
        EcrireVS(b, c, rect, *l, DT_LEFT, 2, true, l->Date.Texte());
        return;
    case 5:
        EcrireVS(b, c, rect, *l, DT_LEFT, 0, true, l->RespAdministratif.Texte());
        return;
    case 6:
        EcrireVS(b, c, rect, *l, DT_LEFT, 0, true, l->RespEleve.Texte());
        return;
    case 7:
        // The comment takes columns 7 and 8 together, so the call for column 8 falls through to
        // the default and draws nothing.
        EcrireVS(b, c, EtendueVS(b, rect, 7, 8, ligne, 1), *l, DT_LEFT, 0, true, l->Commentaire.Texte());
        return;
    default:
        return;
    }
}

// Besides the published mark, the last column draws the outer edges of whole rows and blocks.
// Being added last, it can trace them over what the other columns have put down.
void Colonne9VS(const DessinDossierVS& d, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    const LigneDossierVS* l = LigneLueVS(d, etat);
    if (!l) return;
    const bool couleur = d.Rapport->Couleur;
    if (l->Type == kDossierVSEnTeteEvenements) {
        EcrireVS(b, c, rect, *l, DT_CENTER, 0, true, l->Publie.Texte());
        if (!couleur) CadreEpaisVS(c, EtendueVS(b, rect, 1, 9, ligne, 1), bcHaut);
        return;
    }
    if (l->Type != kDossierVSEnTeteDossier && l->Type != kDossierVSEvenement) return;
    // Beside a dossier the cell is as tall as the whole block, matching the frame drawn by the
    // first column.
    const int32_t lignes = l->Type == kDossierVSEnTeteDossier ? LignesDuDossierVS(*l) : 1;
    const TRect r = EtendueVS(b, rect, 9, 9, ligne, lignes);
    // The image needs a colour print and a bitmap that really loaded; in every other case the
    // stored text is written, an "x" or nothing.
    if (couleur && l->PublieImage && d.Coche && !d.Coche->isNull()) {
        b.RemplirFondCellule(c, r, TColor(l->CouleurFond), true);
        TRect carre = r;
        TQRVCLReport::ReduireRectCarreCentre(carre, 0.875);
        c.StretchDraw(carre, *d.Coche);
        TQRVCLBande::TracerBordsCellule(c, r, bcGauche | bcBas | bcDroite | bcHaut, clBlack);
    } else {
        EcrireVS(b, c, r, *l, DT_CENTER, 0, true, l->Publie.Texte());
    }
    if (l->Type == kDossierVSEnTeteDossier) {
        if (!couleur) CadreEpaisVS(c, EtendueVS(b, rect, 1, 9, ligne, lignes), bcGauche | bcBas | bcDroite | bcHaut);
        return;
    }
    uint8_t bords = bcGauche | bcDroite | bcBas;
    // The first event under a remark or a description closes its row at the top too, as there the
    // row above is not an event.
    if (l->PremierEvenement) bords |= bcHaut;
    TQRVCLBande::TracerBordsCellule(c, EtendueVS(b, rect, 1, 9, ligne, 1), bords, clBlack);
}

} // namespace

// ---- la fiche ---------------------------------------------------------------------------------------

OptionsDossierVS& OptionsImpDossierVS() {
    // A single instance for the whole program: the check boxes write straight into its fields
    // through references, which stay valid because the object is static.
    static OptionsDossierVS o;
    return o;
}

// Prepares the form so that it can print without having been shown: the request, the period and
// the options are all loaded here. The check boxes, on the other hand, get their texts and states
// in FormShow.
TFicheImpRessourceEleveIdentVS::TFicheImpRessourceEleveIdentVS(QWidget* owner, uint8_t mode, std::function<DemandeFicheEleve()> lot)
    : TForm(owner), mode_(mode), lot_(std::move(lot)) {
    setObjectName("FicheImpRessourceEleveIdentVS");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true, .SansOptionsDeListe = true, .TailleMin = 6, .TailleMax = 20});
    QRVCLImprimante1->SetEnteteAffichage(false);
    QRVCLImprimante1->SetPiedAffichage(false);
    QRVCLImprimante1->SetSelectionPortrait(false);
    QRVCLImprimante1->DefinirModeImpression(mode);
    QRVCLReport1.PageOrientation = report::Orientation::Landscape;
    QRVCLReport1.ModeImpression = mode;
    QRVCLReport1.LignesFixes = kLignesFixesDossierVS;
    coche_ = LoadResource("CHECK", TResourceType::Bitmap);
    OptionsDossierVS& o = OptionsImpDossierVS();
    const auto caseOption = [](QGroupBox* g, const char* nom, int y, bool& option) {
        QCheckBox* b = vcl::Child<QCheckBox>(g, nom).Bounds(10, y, 420, 18);
        // toggled also fires when the code calls setChecked, so the option follows the box however
        // it changes. The reference captured leads to a field of the static options, not to a
        // local.
        QObject::connect(b, &QCheckBox::toggled, [&option](bool coche) { option = coche; });
        return b;
    };
    GroupBoxContenu = vcl::Child<QGroupBox>(this, "GroupBoxContenu").Bounds(0, 0, 470, 58);
    GroupBoxContenu->hide();
    CheckBoxAvecEvenements = caseOption(GroupBoxContenu, "CheckBoxAvecEvenements", 18, o.AvecEvenements);
    CheckBoxAvecDossiersDeployes = caseOption(GroupBoxContenu, "CheckBoxAvecDossiersDeployes", 36, o.DossiersDeployes);
    GroupBoxDisposition = vcl::Child<QGroupBox>(this, "GroupBoxDisposition").Bounds(0, 0, 470, 58);
    GroupBoxDisposition->hide();
    CheckBoxUnTabParEleve = caseOption(GroupBoxDisposition, "CheckBoxUnTabParEleve", 18, o.UnTabParEleve);
    CheckBoxUnEleveParPage = caseOption(GroupBoxDisposition, "CheckBoxUnEleveParPage", 36, o.UnEleveParPage);
    // clicked answers to the user and not to setChecked, so filling the boxes in FormShow does not
    // run these handlers.
    QObject::connect(CheckBoxUnTabParEleve, &QCheckBox::clicked, [this] { CheckBoxUnTabParEleveClick(); });
    QObject::connect(CheckBoxUnEleveParPage, &QCheckBox::clicked, [this] { CheckBoxUnEleveParPageClick(); });
    RelierFicheImpression(this);
    if (lot_) demande_ = lot_();
    // The dossier period is fixed when the form is created; the period of the lists is read again
    // at each filling.
    PeriodeVueDossiersVS(DebutPeriode, FinPeriode);
    ChargerOptions();
}

TFicheImpRessourceEleveIdentVS::~TFicheImpRessourceEleveIdentVS() = default;

void TFicheImpRessourceEleveIdentVS::ChargerOptions() {
    OptionsDossierVS& o = OptionsImpDossierVS();
    const TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpDossierVS);
    // A fresh instance supplies the default for each option, used when the node or the value is
    // missing.
    const OptionsDossierVS d;
    o.AvecEvenements = p ? p->LireBooleen("BAvecEvenements", d.AvecEvenements) : d.AvecEvenements;
    o.DossiersDeployes = p ? p->LireBooleen("BAvecDossiersDeployes", d.DossiersDeployes) : d.DossiersDeployes;
    o.UnTabParEleve = p ? p->LireBooleen("BUnTabParEleve", d.UnTabParEleve) : d.UnTabParEleve;
    o.UnEleveParPage = p ? p->LireBooleen("BUnEleveParPage", d.UnEleveParPage) : d.UnEleveParPage;
    // une page par élève ne compte qu'avec un tableau par élève
    if (!o.UnTabParEleve) o.UnEleveParPage = false;
}

// Decides who prints the page title. With one student per page, TitreBloc writes it with the
// student's name, so the panel's header is emptied and switched off; otherwise the panel prints
// the general title.
void TFicheImpRessourceEleveIdentVS::AppliquerUnEleveParPage() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    const OptionsDossierVS& o = OptionsImpDossierVS();
    CheckBoxUnEleveParPage->setEnabled(o.UnTabParEleve);
    if (o.UnEleveParPage) {
        p.SetEnteteAffichage(false);
        p.ActiverCaseEntete(false);
        p.SetA_TitrePage("");
    } else {
        p.ActiverCaseEntete(true);
        p.SetEnteteAffichage(true);
        p.SetA_TitrePage(TraduireCle("EcnImpRessourceEleveIdentVSTitrePage"));
    }
}

void TFicheImpRessourceEleveIdentVS::CheckBoxUnTabParEleveClick() {
    OptionsDossierVS& o = OptionsImpDossierVS();
    o.UnTabParEleve = CheckBoxUnTabParEleve->isChecked();
    // Unchecking triggers toggled, which clears the other option before AppliquerUnEleveParPage
    // reads it. A page per student thus cannot stay on without a table per student.
    if (!o.UnTabParEleve) CheckBoxUnEleveParPage->setChecked(false);
    AppliquerUnEleveParPage();
}

void TFicheImpRessourceEleveIdentVS::CheckBoxUnEleveParPageClick() {
    OptionsImpDossierVS().UnEleveParPage = CheckBoxUnEleveParPage->isChecked();
    AppliquerUnEleveParPage();
}

// Loads the saved settings and asks for the students again, since the selection may have changed
// since the form was created. Only then are the counts, texts and boxes filled, and the header is
// settled last, from the final options.
void TFicheImpRessourceEleveIdentVS::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    OuvrirPanneauImpression(*this, p, 496, mode_ == 1 ? 535 - 130 : 535, TraduireCle("EcnImpRessourceEleveIdentVSTitreFenetre"));
    ChargerPanneauImpression(p, kOptionsImpDossierVS);
    ChargerOptions();
    if (lot_) demande_ = lot_();
    p.SetRessourceSelection(true);
    if (demande_.DeQuelEcran == DemandeFicheEleve::Eleves) {
        p.AfficherRessourceTout(true);
        p.DefinirNombreSelection(int32_t(demande_.Selection.size()), true);
        p.DefinirNombreExtraction(int32_t(demande_.Extraction.size()), true);
        // Offered on the student screen alone: ElevesAImprimer accepts "all" under the same
        // condition.
        p.DefinirNombreTout(ElevesCompterNonHistoriques(), true);
    } else {
        p.AfficherRessourceTout(false);
        p.DefinirLibelleSelection(TraduireCle("TvlRepImpressionElevesSelectionnes"));
        p.DefinirLibelleExtraction(TraduireCle(demande_.DeQuelEcran == DemandeFicheEleve::Classes
                                                   ? "TvlRepImpressionLesElevesDesClasseSelectionnees"
                                                   : "TvlRepImpressionLesElevesDesGroupeSelectionnes"));
        p.DefinirNombreSelection(int32_t(demande_.Selection.size()), true);
        p.DefinirNombreExtraction(int32_t(demande_.Extraction.size()), true);
    }
    GroupBoxContenu->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionContenu") + " "));
    GroupBoxDisposition->setTitle(AnsiToQString(" " + TraduireCle("EcnImpRessourceEleveIdentVSDisposition") + " "));
    const OptionsDossierVS& o = OptionsImpDossierVS();
    // The states are copied into this table before the first setChecked, so a box that changes its
    // option along the way does not affect the values still to be set.
    const std::pair<QCheckBox*, std::pair<const char*, bool>> cases[] = {
        {CheckBoxAvecEvenements, {"EcnImpRessourceEleveIdentVSAvecEvenements", o.AvecEvenements}},
        {CheckBoxAvecDossiersDeployes, {"EcnImpRessourceEleveIdentVSDeployerDossiers", o.DossiersDeployes}},
        {CheckBoxUnTabParEleve, {"EcnImpRessourceEleveIdentVSUnTabParEleve", o.UnTabParEleve}},
        {CheckBoxUnEleveParPage, {"EcnImpRessourceEleveIdentVSUnEleveParPage", o.UnEleveParPage}},
    };
    for (const auto& [b, c] : cases) {
        b->setText(AnsiToQString(TraduireCle(c.first)));
        b->setChecked(c.second);
    }
    AppliquerUnEleveParPage();
    // le contenu d'abord, la disposition sous lui
    p.AjouterControleMiseEnPage(GroupBoxContenu);
    p.AjouterControleMiseEnPage(GroupBoxDisposition);
    GroupBoxDisposition->move(GroupBoxDisposition->x(), GroupBoxContenu->geometry().bottom() + 2);
}

void TFicheImpRessourceEleveIdentVS::FormClose() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpDossierVS);
    if (!p) return;
    // Everything under the key is erased first, so both the panel's settings and the four options
    // have to be written again after it.
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
    const OptionsDossierVS& o = OptionsImpDossierVS();
    p->AjouterBooleen("BAvecEvenements", o.AvecEvenements);
    p->AjouterBooleen("BAvecDossiersDeployes", o.DossiersDeployes);
    p->AjouterBooleen("BUnTabParEleve", o.UnTabParEleve);
    p->AjouterBooleen("BUnEleveParPage", o.UnEleveParPage);
}

void TFicheImpRessourceEleveIdentVS::QRVCLImprimante1InitialiserLesParametres() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    p.ActiverCaseEntete(false);
    p.SetPiedAffichage(false);
    p.SetA_TitrePage("");
    p.SetA_PiedPage("");
    p.SetImprimerTraitSeparation(false);
    p.SetSelectionPortrait(false);
}

void TFicheImpRessourceEleveIdentVS::QRVCLImprimante1ClickButton(uint32_t bouton) {
    if (bouton == 3) {
        Close();
        return;
    }
    // A PDF goes through the same path as a print; the value passed on is 1 for a preview and 2
    // for the rest.
    if (bouton == 1 || bouton == 2 || bouton == kBoutonPdf) Imprimer(bouton == 1 ? 1 : 2, 0);
}

// A student given by the batch comes before any choice on the panel. Otherwise the panel decides
// between selection, extraction and all; an unhandled choice gives an empty list, for which the
// filling adds no line.
std::vector<uint32_t> TFicheImpRessourceEleveIdentVS::ElevesAImprimer() const {
    if (eleve_) return {eleve_};
    const TQRVCLImprimante& p = *QRVCLImprimante1;
    if (p.RessourceSelection()) return demande_.Selection;
    if (p.RessourceExtraction()) return demande_.Extraction;
    if (p.RessourceTout() && demande_.DeQuelEcran == DemandeFicheEleve::Eleves) {
        // tous les élèves actuels, sans toucher à la table de tri de la liste des élèves
        std::vector<uint32_t> tous;
        // The callback captures nothing, so the list reaches it through the untyped pointer.
        ElevesParcourirActuels(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroEleveCourant());
                return false;
            },
            &tous);
        return tous;
    }
    return {};
}

// Runs a whole pass, and the order matters: the request and the panel's choice first, then the
// guard over the shared lines, then the filling, which runs while the guard is still alive.
bool TFicheImpRessourceEleveIdentVS::Imprimer(uint32_t bouton, uint32_t eleve) {
    // Replaced at every call, and 0 gives the choice back to the panel.
    eleve_ = eleve;
    TQRVCLImprimante& p = *QRVCLImprimante1;
    // le mode du panneau : le lot le passe à 2 pour imprimer en silence
    const uint8_t mode = QRVCLReport1.ModeImpression;
    if (mode != 0) {
        // A silent print may come without FormShow, so the saved options are read again here. In
        // the other batch mode the options stay as the user has just set them.
        if (mode == 2) ChargerOptions();
        if (lot_) demande_ = lot_();
        p.SetRessourceSelection(ImprimerSelection);
        p.SetRessourceExtraction(!ImprimerSelection);
    }
    // Leaves before the guard is created, so closing does not rebuild the screen's lines.
    if (bouton == 3) {
        Close();
        return false;
    }
    // la vue du dossier élève retrouve ses lignes quoi qu'il arrive au passage
    TGardeVueDossiersVS garde;
    construites_.clear();
    PassageImpression passage;
    passage.TitreDocument = "Tavelin - " + TraduireCle("EcnImpRessourceEleveIdentVSTitreDocument");
    if (eleve) {
        std::string nom;
        LireNomPrenomEleve(eleve, nom);
        passage.TitreDocument += " - " + nom;
    }
    passage.LignesFixes = kLignesFixesDossierVS;
    // trois lignes de données au plus : rien n'est imprimé
    passage.LignesParPageMin = kLignesFixesDossierVS + 1;
    passage.SansPatience = eleve != 0;
    noirEtBlanc_ = p.ImprimerNoirEtBlanc();
    // The list and a copy of the options are taken once before the pass, so the filling works on
    // the same values from start to end.
    const std::vector<uint32_t> eleves = ElevesAImprimer();
    const OptionsDossierVS options = OptionsImpDossierVS();
    // The filling waits until the number of lines per page is known, because page breaks, repeated
    // headings and padding are all worked out from it.
    passage.Remplir = [&](uint32_t parPage) {
        TFormateurColonne formateur;
        formateur.Initialiser(9, QRVCLReport1.Font, QRVCLReport1.LargeurCorps);
        double reste = QRVCLReport1.LargeurCorps;
        // The eight shares add up to 96%, which leaves 4% for the ninth column.
        // QRVCLReport1DefinirColonne applies the same shares, so that the text is cut for the
        // width in which it is drawn.
        for (uint32_t i = 0; i < 8; ++i) {
            formateur.DefinirLargeur(i, QRVCLReport1.LargeurCorps * kPourcentsDossierVS[i] / 100);
            reste -= formateur.Largeur(i);
        }
        formateur.DefinirLargeur(8, reste);
        // la ligne de description s'écrit une demi-ligne plus à droite : la coupe laisse cette place
        formateur.DefinirLargeur(1, std::max(0.0, formateur.Largeur(1) - QRVCLReport1.HauteurLigne / 20));
        // la police de la coupe : celle du rapport, deux points plus petite et droite
        TFont police;
        police.SetPixelsPerInch(formateur.Canevas().Font.PixelsPerInch());
        police.Assign(QRVCLReport1.Font);
        police.SetSize(std::max(1, QRVCLReport1.Font.Size() - 2));
        police.SetStyle(0);
        ReglesDossierVS regles;
        regles.Options = options;
        regles.LignesParPage = parPage;
        regles.Debut = DebutPeriode;
        regles.Fin = FinPeriode;
        PeriodeVueDossiersVS(regles.DebutListes, regles.FinListes);
        regles.Decouper = [&](const std::string& texte) {
            formateur.Canevas().Font.Assign(police);
            std::vector<std::string> lignes;
            // When the cut fails and gives no piece, the text is kept whole, so a description is
            // not lost.
            if (!formateur.DecouperTexte(TEnsembleColonnes("11111110"), texte, " ", true, lignes) && lignes.empty())
                lignes.push_back(texte);
            return lignes;
        };
        TLignesDossierVS f;
        AjouterDossiersVS(f, eleves, regles);
        construites_ = f.Lignes;
        for (const LigneDossierVS& l : f.Lignes) {
            LigneDossierVS& n = lignes_.Nouvelle();
            // The assignment overwrites the whole record, including the number the table has just
            // given it, so that number is saved and put back.
            const uint32_t numero = n.Numero;
            n = l;
            n.Numero = numero;
            lignes_.Ajouter();
        }
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, bouton == 1, lignes_, passage);
    return DernierPassage.Pages > 0;
}

// Rebuilds the nine columns from nothing each time, so a second call does not double them. Before
// the first page there is nothing to draw and the band stays without columns.
void TFicheImpRessourceEleveIdentVS::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    // Shared by the nine drawing functions, each of which keeps it alive; the band can hold them
    // after this method has returned.
    auto d = std::make_shared<DessinDossierVS>();
    d->Rapport = &QRVCLReport1;
    d->Lignes = &lignes_;
    d->Coche = &coche_;
    d->UnEleveParPage = OptionsImpDossierVS().UnEleveParPage;
    d->Annee = TexteAnneeScolaireVS();
    const double largeur = QRVCLReport1.LargeurCorps;
    double reste = largeur;
    for (int i = 0; i < 9; ++i) {
        // The ninth column takes what the first eight have left, so the widths fill the body
        // exactly.
        const double mm = i < 8 ? largeur * kPourcentsDossierVS[i] / 100 : reste;
        reste -= mm;
        const int colonne = i + 1;
        TDessinCelluleBande dessin;
        if (colonne == 1) dessin = [d](TQRVCLBande& b, int32_t l, const TEtatLigne& e, TCanvas& c, TRect& r) { Colonne1VS(*d, b, l, e, c, r); };
        else if (colonne == 2) dessin = [d](TQRVCLBande& b, int32_t l, const TEtatLigne& e, TCanvas& c, TRect& r) { Colonne2VS(*d, b, l, e, c, r); };
        else if (colonne == 9) dessin = [d](TQRVCLBande& b, int32_t l, const TEtatLigne& e, TCanvas& c, TRect& r) { Colonne9VS(*d, b, l, e, c, r); };
        else
            dessin = [d, colonne](TQRVCLBande& b, int32_t l, const TEtatLigne& e, TCanvas& c, TRect& r) {
                ColonneDuMilieuVS(*d, colonne, b, l, e, c, r);
            };
        // The band expects ten times the unit used for the body width.
        bande->AjouterColonneMethode(0, 0, mm * 10, dessin);
    }
}

// Points the table at the line about to be drawn; LigneLueVS then reads it through Courante.
bool TFicheImpRessourceEleveIdentVS::QRVCLReport1Lire(uint32_t ligne) {
    lignes_.Lire(ligne);
    return false;
}

} // namespace tvl
