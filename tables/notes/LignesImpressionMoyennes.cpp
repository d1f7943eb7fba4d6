/*
 * Lays out the averages table of classes or groups as printable lines, stored one per record in a
 * work table that is read back by line number. The page a line falls on comes from its number
 * alone, so the blocks are padded to whole pages and a page starts at each multiple of the lines
 * per page. Columns too many for one sheet are cut into slices, and the whole list of pupils is
 * laid out again for each slice. The builder object writes titles, pupil lines and summary for a
 * slice, then a copy of that slice's column description is kept for its pages. The table is
 * created first, then the columns are measured, then the lines are built. The current averages
 * state and the displayed calculation context are read throughout, so neither may change during a
 * build.
 */
#include "tables/notes/LignesImpressionMoyennes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "foundation/Couleurs.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/NumerosTables.h"
#include "tables/notes/LectureTableauMoyennes.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

namespace {

// The low byte is red and the third one blue: 0x000000FF is red, 0x00FF0000 blue.
constexpr uint32_t kImpMoyBlanc = 0x00FFFFFF, kImpMoyBleu = 0x00FF0000, kImpMoyRouge = 0x000000FF, kImpMoyGris = 0x00808080,
                   kImpMoyArgent = 0x00C0C0C0, kImpMoyFondClasse = 0x00DFBFFF, kImpMoyFondCellules = 0x00F0E1FF;
// The number of records Titres writes: one grouping line, four blank ones, the headings and the
// coefficients. The page arithmetic below relies on it, so a line added to or removed from the
// titles must change it too.
constexpr uint32_t kImpMoyLignesTitre = 7;
constexpr uint32_t kImpMoyIndexNoms = 2;

// Everything starts at zero, which would be black for the backgrounds, hence the explicit white.
// The callers also count on the zero text colours and empty cells left here.
TLigneImpressionMoyennes ImpMoyLigneVierge() {
    TLigneImpressionMoyennes l{};
    l.Genre = kLigneImpVide;
    l.CouleurFond = l.CouleurFondBis = kImpMoyBlanc;
    l.FondsCellules.fill(kImpMoyBlanc);
    return l;
}

// The line is taken by value because its number is set here: the record count plus one, so the
// numbers run from 1 without gaps as long as every line comes through this function. A null table
// is ignored.
void ImpMoyAjouter(TTableStockage* table, TLigneImpressionMoyennes l) {
    if (!table) return;
    l.NumeroLigne = StockageNombreRecords(table) + 1;
    EnregistrementCourant<TLigneImpressionMoyennes>(table) = l;
    StockageAjouterRecord(table);
}

// The slanted headings take cos 27° of six font heights.
int32_t ImpMoyPlaceTitresObliques(const MesuresImpressionMoyennes& m) {
    // A font height of 10 gives 53 (60 times 0.891, rounded down). The result is in tenths of the
    // unit of the printable width, from which the column computations subtract it.
    return int32_t(std::floor(std::cos(27.0 * M_PI / 180.0) * 6.0 * m.HauteurPolice));
}

std::string ImpMoyNote(TNote n) { return NoteDuTableauEnTexte(n); }
std::string ImpMoyCoefficient(uint16_t c) { return NoteEnTexte(c, false, true); }

bool ImpMoyVueGroupes(const TEtatTableauMoyennes& e) { return e.Colonnes.Genre == kColonnesGroupes; }

// The year is the mean of its periods and the period rows are there.
bool ImpMoyAnneeDeployee(const TEtatTableauMoyennes& e, bool comparatif) {
    // When true, a line carries two averages, the mean of the periods in Valeur1 and the computed
    // average in Valeur2. PeriodesMoyennesAffichees is not tested here, so both values can be
    // printed without any period line under the pupils.
    return !comparatif && !ImpMoyVueGroupes(e) && e.Unique && ConteneurResultatsAffiche && ContexteCalculAffiche().Mode == 1;
}

// The class decides the wording and number of the periods. It comes from the first row of the
// table, read into a local copy; groups answer 0 because their pupils may come from several
// classes.
uint32_t ImpMoyClasse(const TEtatTableauMoyennes& e) {
    if (ImpMoyVueGroupes(e)) return 0;
    TLigneTableauMoyennes l{};
    if (e.Lignes && StockageNombreRecords(e.Lignes) > 0) return StockageLireRecord(e.Lignes, 1, &l, sizeof l) ? l.Classe : 0;
    // a class without pupils still has its period scheme: its services' class
    GardeEtatTableauResultats colonnes(&e.Colonnes);
    // The first service that has a class settles it; services without one are passed over, and 0
    // is left when none has any.
    for (const TLigneTableauResultats& c : ColonnesAfficheesTableauResultats()) {
        uint32_t classe = 0;
        SurEnregistrement(UniteServices(), c.Service, [&] { classe = ServiceCourant().Classe; });
        if (classe) return classe;
    }
    return 0;
}

// The period average lines are due instead of the median, highest and lowest.
uint32_t ImpMoyLignesPeriodes(const TEtatTableauMoyennes& e, bool comparatif) {
    // The count per pupil includes his year line, so 4 lines give 3 periods. Testing n > 1 also
    // keeps a count of 0 from wrapping round in the unsigned subtraction. A non-zero result
    // switches both the pupil blocks and the summary to period lines.
    if (comparatif || ImpMoyVueGroupes(e) || !PeriodesMoyennesAffichees || ContexteCalculAffiche().Mode != 1) return 0;
    const uint32_t n = TableauMoyennesLignesParEleve(e, ImpMoyClasse(e));
    return n > 1 ? n - 1 : 0;
}

// Looks for one pupil with a coefficient set of his own in the selected period and stops at the
// first. Only year rows attached to a class are examined, so his period rows do not repeat the
// lookup.
bool ImpMoyAvecJeuPropre() {
    const uint32_t periode = ContexteCalculAffiche().Periodes.Selection.Periode;
    for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesLibelle))
        if (l.Ligne.Periode == 0 && l.Ligne.Classe != 0 && JeuCoefficientsDeEleveDonne(l.Ligne.Ressource, periode) != 0) return true;
    return false;
}

// Tells whether the footnote line is printed. The foot count, the number of pupils per page and
// the page completion all ask this same question, so that the line reserved is the line written.
bool ImpMoyAsteriskeDue(const TEtatTableauMoyennes& e, bool comparatif) {
    return !comparatif && ConteneurResultatsAffiche && e.Unique && ImpMoyAvecJeuPropre();
}

// The line count takes no table as argument, so the callers place the guard on e.Colonnes before
// coming here.
bool ImpMoyLigneGroupesDue(const TEtatTableauMoyennes& e, bool comparatif) {
    return !comparatif && ConteneurResultatsAffiche && ContexteCalculAffiche().Mode != 1 && TableauResultatsContientGroupeMultiClasses(e.Colonnes) &&
           CompterLignesTableauResultats() > 0;
}

// Style and colour of a cell: plain data lines keep the general columns plain; summary lines italic
// bold for the other columns.
void ImpMoyStylerCellule(TLigneImpressionMoyennes& l, size_t i, const TLigneTableauResultats& col, const std::string& texte, TNote valeur,
                         const OptionsImpressionMoyennes& o) {
    // The cell's background must be final before this point, because the text colour is chosen to
    // contrast with it. Period lines enter this branch even with an empty text, so they do not
    // receive the dash of the other branch.
    if (!texte.empty() || l.Genre == kLigneImpPeriodeEleve) {
        l.CouleursCellules[i] = CouleurTexteContrastee(l.FondsCellules[i]);
        if (!o.CellulesSimples) {
            const bool resume = l.Genre != kLigneImpDonnee && l.Genre != kLigneImpPeriodeEleve;
            if (col.EnTete) {
                l.StylesCellules[i] = kStyleGras;
                l.CouleursCellules[i] = 0;
            } else if (col.Principale) {
                l.StylesCellules[i] = o.SousServices && l.Genre != kLigneImpDonnee ? kStyleGras : kStyleNormal;
            } else {
                l.StylesCellules[i] = resume ? kStyleGrasItalique : kStyleItalique;
            }
        }
        // An opening parenthesis marks an optional subject's note of ten or less, as written by
        // TexteCelluleMoyenne. The grey comes last so that it replaces the contrasting colour.
        if (!texte.empty() && texte.front() == '(') l.CouleursCellules[i] = kImpMoyGris;
        l.Cellules[i].Affecter(texte);
    } else if (valeur == kNoteSansValeurEncore) {
        l.Cellules[i].Affecter("-");
    }
}

// In mode 1 the title names the kind of year and no date or period; otherwise it is a label
// followed by the selected period, or by its two dates when the selection is of kind 3.
std::string ImpMoyTitrePeriode(const ContexteCalcul& k) {
    const SelectionPeriode& s = k.Periodes.Selection;
    if (k.Mode == 1) {
        switch (k.Periodes.GenreAffiche) {
        case 1: return TraduireCle("EcnPeriodeAnnee3Trimestres");
        case 2: return TraduireCle("EcnPeriodeAnnee2Semestres");
        case 3: return TraduireCle("EcnPeriodeAnneeContinue");
        default: return TraduireCle("TvlPeriodeMultiple");
        }
    }
    std::string nom;
    if (s.Genre == 3) nom = TraduireCle("TvlConstDu") + " " + DateEnTexteCourt(s.DateDebut) + " " + TraduireCle("TvlConstAu") + " " +
                            DateEnTexteCourt(s.DateFin);
    else RecupererNomPeriode(s.Periode, nom);
    return TraduireCle("EcnDevoirPeriode") + " : " + nom;
}

// The super-subject at that position of the names order.
std::string ImpMoyNomSurMatiere(uint32_t position) { return NomSurMatiereColonne(position); }

// A main service's column and the sub-columns of its sub-services right after it on the page; the
// page's headings.
void ImpMoyMarquerSousColonnes(TypeInfosColonnes& info, const std::vector<TLigneTableauResultats>& colonnes,
                               bool marquer) {
    // Two numberings meet here and in the methods below: i is the place on the page, which indexes
    // the cells of a line, and info.Colonnes[i] is the place in the full list of columns. The
    // three vectors are resized to the page on each call because info is reused from one slice to
    // the next.
    const size_t n = info.Colonnes.size();
    info.SousColonnes.assign(n, 0);
    info.EstSousColonne.assign(n, 0);
    info.EnTetes.assign(n, 0);
    for (size_t i = 0; i < n; ++i)
        info.EnTetes[i] = colonnes[info.Colonnes[i]].EnTete;
    // Without marking, the zeros already assigned stand and only the headings are known.
    if (!marquer)
        return;
    for (size_t i = 0; i < n; ++i) {
        const TLigneTableauResultats& c = colonnes[info.Colonnes[i]];
        info.EstSousColonne[i] = !c.Principale && !c.EnTete;
    }
    for (size_t i = 0; i < n; ++i) {
        const TLigneTableauResultats& c = colonnes[info.Colonnes[i]];
        if (!c.Principale || c.EnTete)
            continue;
        // Counts the sub-columns that follow without interruption and refer to this service. For a
        // main service, its two sub-services and another main service, SousColonnes becomes 2, 0,
        // 0, 0. Sub-columns pushed to the next slice are not counted, since the run stops at the
        // end of the page.
        size_t j = i + 1;
        while (j < n && info.EstSousColonne[j] && colonnes[info.Colonnes[j]].ServiceReference == c.Service)
            ++j;
        info.SousColonnes[i] = uint32_t(j - i - 1);
    }
}

// Periods are numbered from 1 and the coefficients stored from 0. The prefix appears only when the
// coefficients differ.
std::string ImpMoyPrefixeCoefficient(const TEtatTableauMoyennes& e, uint32_t p) {
    return e.CoefficientsDifferents ? "(" + ImpMoyCoefficient(e.CoefficientsPeriodes[p - 1]) + ") " : std::string();
}

// The state of one build. It is filled as an aggregate with its first four members in this order,
// so these must not be moved. D and E are references and Info a pointer to objects of the caller,
// which must outlive it.
struct ImpMoyConstruction {
    const DemandeLignesMoyennes& D;
    TEtatTableauMoyennes& E;
    TTableStockage* T;
    std::vector<TLigneTableauResultats> Colonnes;
    // Used as a divisor throughout, so it must not be zero; the caller raises it to at least 1.
    uint32_t LignesParPage = 1;
    // The slice being printed. It must be set before the first call of Ligne, which uses it to
    // write the titles again at the top of a page.
    TypeInfosColonnes* Info = nullptr;
    bool Groupes = false, Deploye = false;
    uint8_t Mode = 2;

    // Writes exactly one record on either path, a blank one for a comparison, so that the title
    // block keeps its fixed height.
    void TitreRegroupement(TypeInfosColonnes& info) {
        if (D.Comparatif) {
            ImpMoyAjouter(T, ImpMoyLigneVierge());
            return;
        }
        TLigneImpressionMoyennes l = ImpMoyLigneVierge();
        l.Genre = kLigneImpRegroupement;
        std::string nom;
        // Only the first class or group of the selection is named.
        const uint32_t r = D.Selection.empty() ? 0 : D.Selection.front();
        if (Groupes) SurEnregistrement(UniteGroupes(), r, [&] { nom = GroupeCourant().Nom.Texte(); });
        else SurEnregistrement(UniteClasses(), r, [&] { nom = ClasseCourante().Nom.Texte(); });
        l.Libelle.Affecter(TraduireCle(Groupes ? "EcnAffResultatGroupeClasseMoyenneGroupe" : "TvlConstClasse") + " : " + nom);
        // This runs again for every printed page of the slice; without the clearing, the entries
        // would pile up beyond one per column.
        info.Regroupements.clear();
        if (!Groupes && E.Colonnes.RegroupementBulletin) {
            const std::vector<uint32_t>& page = info.Colonnes;
            for (size_t i = 0; i < page.size(); ++i) {
                // Each column of the page gets one entry: the first of a group carries its name
                // and width, the last a -1, and those between or outside groups the defaults. With
                // columns 0 to 9 on the page and a group on 8 to 11, column 8 opens it with a
                // width of 2, and the next slice opens it again at column 10 and closes it at 11.
                const uint32_t g = Colonnes[page[i]].OrdreSurMatiere;
                const bool premier = g != 0 && (i == 0 || Colonnes[page[i - 1]].OrdreSurMatiere != g);
                // The next column is sought in the full list, not on the page, so a group cut by
                // the edge of the page gets no closing mark there.
                const bool dernier = g != 0 && (page[i] + 1 >= Colonnes.size() || Colonnes[page[i] + 1].OrdreSurMatiere != g);
                TypeRegroupement rg;
                if (premier) {
                    rg.SurMatiere = int32_t(g);
                    rg.Nom = ImpMoyNomSurMatiere(g);
                    rg.PremiereColonne = uint32_t(i);
                    while (i + rg.NombreColonnes < page.size() && Colonnes[page[i + rg.NombreColonnes]].OrdreSurMatiere == g) ++rg.NombreColonnes;
                    // The column just after the part of the group shown here; if it belongs to the
                    // same group, the title is flagged as continuing, provided the option for it
                    // is on.
                    const uint32_t apres = page[i + rg.NombreColonnes - 1] + 1;
                    rg.Continue = D.Options.TitresRegroupes && apres < Colonnes.size() && Colonnes[apres].OrdreSurMatiere == g;
                } else if (dernier) {
                    rg.SurMatiere = -1;
                }
                info.Regroupements.push_back(rg);
            }
        }
        ImpMoyAjouter(T, l);
    }

    void EnTete(const TypeInfosColonnes& info) {
        TLigneImpressionMoyennes l = ImpMoyLigneVierge();
        l.Genre = kLigneImpEnTete;
        const ContexteCalcul k = ContexteCalculAffiche();
        l.Libelle.Affecter(ImpMoyTitrePeriode(k));
        if (k.Mode == 1 && !D.Comparatif && !Groupes) {
            // In year mode the two averages of a line need a heading each, and the first is worded
            // after the class's periods.
            const uint8_t genre = LireGenreNotationClasse(ImpMoyClasse(E));
            l.Valeur1.Affecter(TraduireCle(genre == 1 ? "TvlImpResultatMoyenneTrimestres" : genre == 2 ? "TvlImpResultatMoyenneSemestres"
                                                                                                   : "TvlImpResultatMoyenneContinue"));
            l.Valeur2.Affecter(TraduireCle("EcnAffResultatGroupeClasseMoyenneServices"));
        }
        for (size_t i = 0; i < info.Colonnes.size(); ++i) {
            const TLigneTableauResultats& col = Colonnes[info.Colonnes[i]];
            if (D.Comparatif) {
                SurEnregistrement(UniteMetaMatieres(), col.MetaMatiere, [&] {
                    l.Cellules[i].Affecter(MetaMatiereCourante().Nom.Texte());
                    l.FondsCellules[i] = MetaMatiereCourante().Couleur;
                });
                l.CouleursCellules[i] = CouleurTexteContrastee(l.FondsCellules[i]);
                continue;
            }
            // a heading's column is the average of its super-subject's group, titled so
            if (col.EnTete) {
                l.Cellules[i].Affecter(TraduireCle("EcnImpResultatClasseMoyenneAbrevMoy") + " " +
                                       ImpMoyNomSurMatiere(col.OrdreSurMatiere));
                l.StylesCellules[i] = kStyleGras;
                continue;
            }
            // The returns inside this lambda leave only the lambda; the style of the cell is still
            // set after it.
            SurEnregistrement(UniteServices(), col.Service, [&] {
                std::string nom;
                uint32_t couleur = 0;
                ServiceDonnerNomEtCouleur(nom, couleur);
                l.Cellules[i].Affecter(nom);
                if (!D.NomsProfesseurs) return;
                const uint32_t professeur = ServiceCourant().Professeur;
                if (professeur) l.CellulesProfesseur[i].Affecter(FormaterNomPrenomProfesseur(professeur, true, false));
                if (!col.Principale) return;
                const uint32_t nombre = ServiceCompterProfesseursSousServices();
                // From three teachers on, their number replaces the name just written. With fewer,
                // the other teacher, if any, goes to the second cell, and DeuxProfesseurs
                // announces it.
                if (nombre > 2) {
                    l.CellulesProfesseur[i].Affecter(std::to_string(nombre) + " " + TraduireCle("TvlAffServiceCoEnseignants"));
                } else if (const uint32_t autre = ServiceDonnerAutreProfesseur()) {
                    l.CellulesProfesseur2[i].Affecter(FormaterNomPrenomProfesseur(autre, true, false));
                    l.DeuxProfesseurs[i] = 1;
                }
            });
            if (col.EnTete) l.StylesCellules[i] = kStyleGras;
            else if (!col.Principale) l.StylesCellules[i] = kStyleItalique;
            else if (D.Options.SousServices) l.StylesCellules[i] = kStyleGras;
        }
        ImpMoyAjouter(T, l);
    }

    // A pupil may have one row per period besides his year row; counting period 0 alone counts his
    // year row and leaves the others out.
    uint32_t NombreEleves() const {
        uint32_t n = 0;
        for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesLibelle)) n += l.Ligne.Periode == 0;
        return n;
    }

    void Coefficients(const TypeInfosColonnes& info) {
        TLigneImpressionMoyennes l = ImpMoyLigneVierge();
        l.Genre = kLigneImpCoefficients;
        l.CouleurFond = kImpMoyArgent;
        if (!D.NoirEtBlanc) l.CouleurLibelle = kImpMoyBleu;
        if (D.Comparatif) {
            l.Libelle.Affecter(TraduireCle(Groupes ? "TvlImpResultatMoyenneNomDesGroupes" : "EcnAffResultatGroupeclasseMoyenneNomClasse"));
        } else {
            // Only exactly one pupil takes the singular text; zero is written as a number with the
            // plural.
            const uint32_t n = NombreEleves();
            l.Libelle.Affecter(n == 1 ? TraduireCle("EcnAffResultatGroupeClasseMoyenne1Eleve") : std::to_string(n) + " " + TraduireCle("TvlConstEleves"));
        }
        for (size_t i = 0; i < info.Colonnes.size(); ++i) {
            const TLigneTableauResultats& col = Colonnes[info.Colonnes[i]];
            // a heading has no coefficient: its cell stays white and empty, its name in its title
            if (col.EnTete) {
                l.FondsCellules[i] = kImpMoyBlanc;
                l.CouleursCellules[i] = 0;
                continue;
            }
            if (D.Comparatif) {
                // a reference subject has no coefficient of its own: the screen leaves its cell
                // empty on its colour
                l.FondsCellules[i] = CouleurDeMetaMatiere(col.MetaMatiere);
                l.CouleursCellules[i] = CouleurTexteContrastee(l.FondsCellules[i]);
                continue;
            }
            SurEnregistrement(UniteServices(), col.Service, [&] {
                std::string nom;
                uint32_t couleur = kImpMoyBlanc;
                ServiceDonnerNomEtCouleur(nom, couleur);
                // The subject's colour goes in before the text colour is computed from it. If the
                // service is not found, the white of the blank line remains.
                l.FondsCellules[i] = couleur;
            });
            l.CouleursCellules[i] = CouleurTexteContrastee(l.FondsCellules[i]);
            if (col.Principale) {
                l.Cellules[i].Affecter(ImpMoyCoefficient(col.CoefficientGeneral));
                l.StylesCellules[i] = kStyleGras;
            } else {
                // The coefficient of a sub-service can hold one of two special values instead of a
                // number, so it goes through TexteCoefficientColonne rather than being formatted
                // directly.
                l.Cellules[i].Affecter(TexteCoefficientColonne(col.CoefficientPeriode));
                l.StylesCellules[i] = kStyleItalique;
            }
        }
        ImpMoyAjouter(T, l);
    }

    // Must be called with the record count at a multiple of LignesParPage, otherwise the titles
    // would land in the middle of a page.
    void Titres(TypeInfosColonnes& info) {
        TitreRegroupement(info);
        LignesImpressionAjouterVides(T, 4);
        EnTete(info);
        Coefficients(info);
    }

    // A line of the page's body: a line that would open a page opens it on the title lines, so that a
    // block longer than what a page holds goes on under the titles of the next.
    void Ligne(const TLigneImpressionMoyennes& l) {
        if (StockageNombreRecords(T) % LignesParPage == 0) Titres(*Info);
        ImpMoyAjouter(T, l);
    }

    // On a page boundary the next line will bring the titles with it, so their seven lines are
    // deducted: 40 lines per page leave 33. With 38 lines already on the page, 2 are left.
    uint32_t ResteDeLaPage() const {
        const uint32_t surPage = StockageNombreRecords(T) % LignesParPage;
        return surPage == 0 ? (LignesParPage > kImpMoyLignesTitre ? LignesParPage - kImpMoyLignesTitre : 0) : LignesParPage - surPage;
    }

    void FinirPage() {
        // Does nothing on a page boundary, so calling it after a full page does not produce a
        // blank one. The titles of the next page come with the next call of Ligne.
        if (const uint32_t surPage = StockageNombreRecords(T) % LignesParPage) LignesImpressionAjouterVides(T, LignesParPage - surPage);
    }

    // The rank counts pupils from 0, not printed lines, so period lines do not shift the
    // alternation. Donnee calls this before filling the cells because their text colour depends on
    // the background.
    void Alterner(TLigneImpressionMoyennes& l, uint32_t rang) const {
        // the first, third... line of the printout
        if (!D.CouleursAlternees || rang % 2 != 0) return;
        const uint32_t fond = D.NoirEtBlanc ? kImpMoyArgent : D.Options.CouleurAlternee;
        l.CouleurFond = fond;
        l.FondsCellules.fill(fond);
    }

    void Donnee(const LigneMoyennesLue& r, const TypeInfosColonnes& info, uint32_t rang) {
        TLigneImpressionMoyennes l = ImpMoyLigneVierge();
        l.Genre = kLigneImpDonnee;
        Alterner(l, rang);
        l.Libelle.Affecter(TexteTitreEleve(r.Ligne, !D.Comparatif));
        // In the group view the first value is the pupil's class; elsewhere it is an average.
        if (Groupes && !D.Comparatif) {
            SurEnregistrement(UniteClasses(), r.Ligne.Classe, [&] { l.Valeur1.Affecter(ClasseCourante().Nom.Texte()); });
        } else if (Deploye) {
            l.Valeur1.Affecter(ImpMoyNote(r.Ligne.MoyenneDesPeriodes));
            // At most one of the two averages is blue: the mean of the periods in case of
            // Progression, otherwise the computed average when it differs. With 12 and 12.5 and no
            // Progression, the 12.5 is blue; with two equal values neither is.
            if (r.Ligne.Progression) l.CouleurValeur1 = kImpMoyBleu;
            l.Valeur2.Affecter(ImpMoyNote(r.Ligne.Moyenne));
            l.CouleurValeur2 = r.Ligne.Progression || r.Ligne.MoyenneDesPeriodes == r.Ligne.Moyenne ? 0 : kImpMoyBleu;
        } else {
            l.Valeur1.Affecter(ImpMoyNote(r.Ligne.Moyenne));
        }
        if (RangMoyennesAffiche) l.Rang.Affecter(TexteRangEleve(r.Ligne.Rang));
        Cellules(l, info, r.Listes, false);
        Ligne(l);
    }

    void Cellules(TLigneImpressionMoyennes& l, const TypeInfosColonnes& info, const ListesLigneMoyennes& listes, bool gris) {
        for (size_t i = 0; i < info.Colonnes.size(); ++i) {
            // The note lists cover all the columns, so they are read at j while the cells of the
            // line are written at i.
            const size_t j = info.Colonnes[i];
            const TLigneTableauResultats& col = Colonnes[j];
            // Both the length of the list and its count are checked, as the list may hold more
            // places than notes. A missing note leaves the cell empty instead of giving it the
            // dash of a note still to come.
            const TNote v = j < listes.MoyennesColonnes.Notes.size() && j < listes.MoyennesColonnes.Nombre ? listes.MoyennesColonnes.Notes[j]
                                                                                                          : kNoteSansValeur;
            ImpMoyStylerCellule(l, i, col, TexteCelluleMoyenne(j, listes, col), v, D.Options);
            // Must follow the styling, which sets its own text colour.
            if (gris && !l.Cellules[i].Texte().empty()) l.CouleursCellules[i] = kImpMoyGris;
        }
    }

    // Adds one line per period under a pupil's year line, in grey, taking the figures from the
    // period rows loaded with it.
    void SousLignesPeriodes(const LigneMoyennesLue& r, const std::vector<LigneMoyennesLue>& toutes, const TypeInfosColonnes& info,
                            uint32_t periodes) {
        const uint8_t genre = LireGenreNotationClasse(r.Ligne.Classe);
        for (uint32_t p = 1; p <= periodes; ++p) {
            TLigneImpressionMoyennes l = ImpMoyLigneVierge();
            l.Genre = kLigneImpPeriodeEleve;
            std::string nom;
            if (genre == 2) LibelleSemestre(int(p) - 1, nom);
            else LibelleTrimestre(int(p) - 1, nom);
            l.Libelle.Affecter(ImpMoyPrefixeCoefficient(E, p) + nom);
            // The class is compared as well as the pupil, so that rows of the same pupil in
            // another class are not taken for his.
            const auto it = std::find_if(toutes.begin(), toutes.end(), [&](const LigneMoyennesLue& x) {
                return x.Ligne.Periode == p && x.Ligne.Ressource == r.Ligne.Ressource && x.Ligne.Classe == r.Ligne.Classe;
            });
            // A period without a row still gets its labelled line. Each pupil thus fills the same
            // number of lines, which the count of pupils per page depends on.
            if (it != toutes.end()) {
                l.Valeur1.Affecter(ImpMoyNote(it->Ligne.Moyenne));
                Cellules(l, info, it->Listes, true);
            }
            Ligne(l);
        }
    }

    // Fills a summary line from a figure of the columns themselves, chosen by the function passed
    // in. A background of 0 means that the cells keep the one they have.
    template <class Valeur>
    void CellulesResume(TLigneImpressionMoyennes& l, const TypeInfosColonnes& info, Valeur valeur, uint32_t fond) {
        for (size_t i = 0; i < info.Colonnes.size(); ++i) {
            const TLigneTableauResultats& col = Colonnes[info.Colonnes[i]];
            if (fond) l.FondsCellules[i] = fond;
            const TNote v = valeur(col);
            ImpMoyStylerCellule(l, i, col, ImpMoyNote(v), v, D.Options);
        }
    }

    // Writes the average line, then either the period averages or the median, extremes and groups.
    // NombreLignesPied counts the lines after the first by the same conditions; the two must
    // change together, or the test that keeps the summary on one page works from a wrong height.
    void Resume(const TypeInfosColonnes& info, uint32_t lignesPeriodes) {
        TLigneImpressionMoyennes m = ImpMoyLigneVierge();
        m.Genre = kLigneImpMoyenne;
        const char* titre = "EcnImpResultatClasseMoyenneDeLaClasse";
        if (Groupes) titre = D.Comparatif ? "EcnImpResultatClasseMoyenneDesGroupes" : "EcnImpResultatClasseMoyenneDuGroupe";
        else if (D.Comparatif) titre = "EcnAffResultatGroupeClasseMoyenneDesClasses";
        m.Libelle.Affecter(TraduireCle(titre));
        m.CouleurLibelle = kImpMoyRouge;
        m.CouleurFond = kImpMoyFondClasse;
        if (Deploye) {
            m.Valeur1.Affecter(ImpMoyNote(E.MoyenneDesPeriodes));
            m.Valeur2.Affecter(ImpMoyNote(E.MoyenneGenerale));
            // Red and blue mark the two class averages, with blue on the mean of the periods under
            // Progression and on the general average when the two differ without it. If they are
            // equal, the first is left black and the second red.
            if (E.Progression) {
                m.CouleurValeur1 = kImpMoyBleu;
                m.CouleurValeur2 = kImpMoyRouge;
            } else if (E.MoyenneDesPeriodes == E.MoyenneGenerale) {
                m.CouleurValeur1 = 0;
                m.CouleurValeur2 = kImpMoyRouge;
            } else {
                m.CouleurValeur1 = kImpMoyRouge;
                m.CouleurValeur2 = kImpMoyBleu;
            }
        } else {
            m.Valeur1.Affecter(ImpMoyNote(E.MoyenneGenerale));
            m.CouleurValeur1 = kImpMoyRouge;
        }
        CellulesResume(m, info, [](const TLigneTableauResultats& c) { return c.MoyenneAnnee; }, kImpMoyFondCellules);
        Ligne(m);
        if (lignesPeriodes == 0) {
            // One entry per optional line, joining its option, its titles, its two overall values
            // and the column field to read, so that the loop below treats the three alike.
            struct Extreme {
                bool Montre;
                uint8_t Genre;
                const char *Titre, *TitreComparatif;
                TNote Valeur, ValeurPeriodes;
                TNote TLigneTableauResultats::*Colonne;
                uint32_t Fond;
            };
            const Extreme extremes[] = {
                {D.Options.Mediane, kLigneImpMediane, "EcnImpResultatClasseMoyenneNoteMediane", "TvlImpResultatMoyenneMoyMediane", E.Mediane,
                 E.MedianePeriodes, &TLigneTableauResultats::Mediane, kImpMoyFondCellules},
                {D.Options.PlusHaute, kLigneImpPlusHaute, "EcnImpResultatClasseMoyenneNoteLaPlusHaute", "TvlImpResultatMoyenneMoyPlusHaute",
                 E.PlusHaute, E.PlusHautePeriodes, &TLigneTableauResultats::PlusHaute, 0},
                {D.Options.PlusBasse, kLigneImpPlusBasse, "EcnImpResultatClasseMoyenneNoteLaPlusBasse", "TvlImpResultatMoyenneMoyPlusBasse",
                 E.PlusBasse, E.PlusBassePeriodes, &TLigneTableauResultats::PlusBasse, 0},
            };
            for (const Extreme& x : extremes) {
                if (!x.Montre) continue;
                TLigneImpressionMoyennes l = ImpMoyLigneVierge();
                l.Genre = x.Genre;
                l.Libelle.Affecter(TraduireCle(D.Comparatif ? x.TitreComparatif : x.Titre));
                l.CouleurLibelle = kImpMoyRouge;
                if (Deploye) {
                    l.Valeur1.Affecter(ImpMoyNote(x.ValeurPeriodes));
                    l.Valeur2.Affecter(ImpMoyNote(x.Valeur));
                } else {
                    l.Valeur1.Affecter(ImpMoyNote(x.Valeur));
                }
                // A pointer to member, so the same loop reads the median, the highest or the
                // lowest note of each column.
                const auto champ = x.Colonne;
                CellulesResume(l, info, [champ](const TLigneTableauResultats& c) { return c.*champ; }, x.Fond);
                Ligne(l);
            }
            if (ImpMoyLigneGroupesDue(E, D.Comparatif)) {
                TLigneImpressionMoyennes l = ImpMoyLigneVierge();
                l.Genre = kLigneImpMoyenneGroupes;
                l.Libelle.Affecter(TraduireCle("EcnImpResultatClasseMoyenneDesGroupes"));
                l.CouleurLibelle = kImpMoyRouge;
                CellulesResume(l, info, [](const TLigneTableauResultats& c) { return c.MoyenneGroupe; }, 0);
                Ligne(l);
            }
            return;
        }
        const uint8_t genre = LireGenreNotationClasse(ImpMoyClasse(E));
        for (uint32_t p = 1; p <= lignesPeriodes; ++p) {
            TLigneImpressionMoyennes l = ImpMoyLigneVierge();
            l.Genre = kLigneImpMoyennePeriode;
            l.Libelle.Affecter(ImpMoyPrefixeCoefficient(E, p) +
                               TraduireCle(genre == 2 ? "EcnAffResultatGroupeclasseMoyenneSemestre" : "EcnAffResultatGroupeclasseMoyenneTrimestre") + " " +
                               std::to_string(p));
            // The values are stored from 0 for periods numbered from 1, here as in the columns'
            // own period averages.
            l.Valeur1.Affecter(ImpMoyNote(E.MoyennesPeriodes[p - 1]));
            l.CouleurValeur1 = kImpMoyRouge;
            CellulesResume(l, info, [p](const TLigneTableauResultats& c) { return c.MoyennesPeriodes[p - 1]; }, 0);
            Ligne(l);
        }
    }
};

} // namespace

// Any table already held is released first, so the variable must be null or hold a live table. If
// the creation fails it ends up null, which the functions that add or read lines accept.
void LignesImpressionCreer(TTableStockage*& table) {
    LignesImpressionLiberer(table);
    if (!StockageCreerTable(table, 0, sizeof(TLigneImpressionMoyennes), 1)) {
        table = nullptr;
        return;
    }
    const TLigneImpressionMoyennes& b = EnregistrementCourant<TLigneImpressionMoyennes>(table);
    StockageDefinirIndex(table, 1, 1, true);
    // The key part is described by the address of the field inside the table's current record,
    // hence the reference taken above.
    StockageDefinirPartieCle(table, 1, 1, &b.NumeroLigne, 4, ComparerCardinal);
}

// The number sought is written into the table's current record before the search, so whatever was
// being prepared there is overwritten.
bool LireLigneImpressionMoyennes(TTableStockage* table, uint32_t numero) {
    if (!table) return false;
    EnregistrementCourant<TLigneImpressionMoyennes>(table).NumeroLigne = numero;
    StockageChercherCle(table, 1);
    return StockageStatut == 1;
}

// Adds up the printed pages of each slice until the page wanted is covered. With slices of 3 and 2
// pages, page 4 belongs to the second. Page 0 and pages past the end give null. The pointer leads
// into pages and is lost when its list of slices changes.
const TypeInfosColonnes* InfosColonnesDeLaPage(const TypeInfosImpParPage& pages, uint32_t page) {
    uint32_t fin = 0;
    for (size_t i = 0; i < pages.PagesColonnes.size() && i < pages.InfosColonnesPages.size(); ++i) {
        fin += pages.PagesColonnes[i];
        if (page >= 1 && page <= fin) return &pages.InfosColonnesPages[i];
    }
    return nullptr;
}

void LignesImpressionLiberer(TTableStockage*& table) {
    if (table) StockageLibererTable(table);
    // The reset lets this be called again without releasing the table twice.
    table = nullptr;
}

void TrierSelectionParNom(std::vector<uint32_t>& selection, bool groupes) {
    if (selection.size() < 2) return;
    // Sorting compares positions in the names index, so the order is that of the index and no name
    // is read. Entries with the same position keep their order.
    const TUniteTable& unite = groupes ? UniteGroupes() : UniteClasses();
    std::stable_sort(selection.begin(), selection.end(), [&](uint32_t a, uint32_t b) {
        return PositionDansIndex(unite, a, kImpMoyIndexNoms) < PositionDansIndex(unite, b, kImpMoyIndexNoms);
    });
}

void CalculerColonnesImpression(const MesuresImpressionMoyennes& mesures, TypeInfosColonnes& info, bool avecMoyennes, bool& tient,
                                bool comparatif) {
    const TEtatTableauMoyennes* e = EtatTableauMoyennesCourant;
    const bool groupes = e && ImpMoyVueGroupes(*e);
    const double facteur = std::max(1.0, mesures.FacteurCaracteres);
    // A character factor of 1 or less gives a width of 6, in tenths of the printable width's unit.
    const int32_t w = std::max<int32_t>(1, int32_t(std::lround(facteur * 6)));
    // The fixed columns are the name, then outside a comparison the rank if shown and, for groups,
    // the class. Averages add one more column outside the group view, or two in year mode when it
    // is not a comparison.
    uint32_t fixes = 1;
    if (!comparatif) fixes += (RangMoyennesAffiche ? 1 : 0) + (groupes ? 1 : 0);
    if (avecMoyennes && !groupes) fixes += comparatif ? 1 : 1 + (ContexteCalculAffiche().Mode == 1 ? 1 : 0);
    info.LargeurValeur = w;
    info.LargeursFixes.assign(fixes, w);
    info.LargeursFixes[0] = int32_t(std::floor(3.5 * w));
    // With a printable width of 28, a font height of 10, a factor of 1 and one average column, 280
    // less 53 for the slanted titles and 27 for the fixed columns leaves 200, hence 33 columns of
    // 6.
    int32_t place = int32_t(mesures.LargeurImprimable * 10) - ImpMoyPlaceTitresObliques(mesures);
    for (int32_t l : info.LargeursFixes) place -= l;
    // The flag is only ever lowered here, so the caller sets it to true beforehand. Even when it
    // is lowered, one column per page is still announced, which keeps the later division valid.
    if (place < w) tient = false;
    info.ColonnesParPage = uint32_t(std::max<int32_t>(1, place / w));
}

int32_t RepartirColonnesImpression(const MesuresImpressionMoyennes& mesures, TypeInfosColonnes& info, uint32_t nombre) {
    if (info.LargeursFixes.empty()) info.LargeursFixes.push_back(int32_t(std::floor(3.5 * info.LargeurValeur)));
    // The name column keeps its width; the other fixed columns share the rest equally with the
    // value columns. With 280 of width, 21 for names, 53 for titles, one average column and 10
    // values, 206 divided by 11 gives 18 each.
    const int64_t parts = int64_t(nombre) + int64_t(info.LargeursFixes.size()) - 1;
    if (parts <= 0) return info.LargeurValeur;
    const int32_t largeur =
        int32_t(std::floor(double(int32_t(mesures.LargeurImprimable * 10) - info.LargeursFixes[0] - ImpMoyPlaceTitresObliques(mesures)) / double(parts)));
    for (size_t i = 1; i < info.LargeursFixes.size(); ++i) info.LargeursFixes[i] = largeur;
    info.LargeurValeur = largeur;
    return largeur;
}

uint32_t NombreLignesPied(bool comparatif, const OptionsImpressionMoyennes& options) {
    const TEtatTableauMoyennes* e = EtatTableauMoyennesCourant;
    if (!e) return 0;
    // This function is also called from outside a build, so it places its own guard for the column
    // tests below.
    GardeEtatTableauResultats colonnes(&e->Colonnes);
    // The average line itself is not included; callers add one for it. Period lines replace the
    // optional ones, and the footnote is counted in both cases.
    uint32_t n = ImpMoyLignesPeriodes(*e, comparatif);
    if (n == 0) {
        n = uint32_t(options.Mediane) + uint32_t(options.PlusHaute) + uint32_t(options.PlusBasse);
        if (ImpMoyLigneGroupesDue(*e, comparatif)) ++n;
    }
    if (ImpMoyAsteriskeDue(*e, comparatif)) ++n;
    return n;
}

void AjouterLigneAsterisque(TTableStockage* table) {
    TLigneImpressionMoyennes l = ImpMoyLigneVierge();
    l.Genre = kLigneImpAsterisque;
    l.Libelle.Affecter(TraduireCle("EcnAffResultatGroupeClasseMoyenneEleveAsterisque"));
    ImpMoyAjouter(table, l);
}

void LignesImpressionAjouterVides(TTableStockage* table, uint32_t nombre) {
    for (uint32_t i = 0; i < nombre; ++i) ImpMoyAjouter(table, ImpMoyLigneVierge());
}

// Fills the page up to its last line, which takes the footnote when it is due. With 40 lines per
// page and 30 used, it adds 9 blank lines and the last one. A page exactly full is left as it is,
// without a footnote.
void CompleterPage(TTableStockage* table, uint32_t lignesParPage) {
    if (!table || lignesParPage == 0) return;
    const uint32_t surPage = StockageNombreRecords(table) % lignesParPage;
    if (surPage == 0) return;
    LignesImpressionAjouterVides(table, lignesParPage - 1 - surPage);
    const TEtatTableauMoyennes* e = EtatTableauMoyennesCourant;
    if (e && ImpMoyAsteriskeDue(*e, false)) AjouterLigneAsterisque(table);
    else LignesImpressionAjouterVides(table, 1);
}

// Appends to the table and to pages without emptying either, and the page arithmetic counts from
// the first record, so both should be handed over empty.
void ConstruireLignesImpressionMoyennes(const DemandeLignesMoyennes& demande, TypeInfosImpParPage& pages, TypeInfosColonnes& info,
                                        TTableStockage* table) {
    TEtatTableauMoyennes* e = EtatTableauMoyennesCourant;
    // nothing printed, not even a title page, without a class or group
    if (!e || !table || demande.Selection.empty()) return;
    // Must come before the columns are read on the next line, and stay in place until the end
    // since the summary tests read them again.
    GardeEtatTableauResultats garde(&e->Colonnes);
    ImpMoyConstruction b{demande, *e, table, ColonnesAfficheesTableauResultats()};
    b.Groupes = ImpMoyVueGroupes(*e);
    b.Mode = ContexteCalculAffiche().Mode;
    b.Deploye = ImpMoyAnneeDeployee(*e, demande.Comparatif);
    const uint32_t lignesParPage = std::max<uint32_t>(1, pages.LignesParPage);
    // Zero means that no measure was made, so the largest number of columns applies; a measured
    // number is limited to that same maximum.
    if (info.ColonnesParPage == 0) info.ColonnesParPage = kColonnesImpressionMoyennes;
    const uint32_t parPage = std::min(info.ColonnesParPage, kColonnesImpressionMoyennes);
    pages.ColonnesDisponibles = parPage;
    info.MoyenneGeneraleComplete = MoyenneEstGenerale();
    // With a year line and three period lines per pupil this gives 2; -1 tells that the year is
    // not split up.
    info.NombrePeriodesMoinsUn = b.Deploye ? int32_t(TableauMoyennesLignesParEleve(*e, ImpMoyClasse(*e))) - 2 : -1;

    // the year rows in the screen's order, each pupil's period rows found beside them
    const std::vector<LigneMoyennesLue> toutes = LignesTableauMoyennes(kIndexMoyennesAffichage);
    // Pointers into the list above, which must therefore stay unchanged until the build is over.
    std::vector<const LigneMoyennesLue*> lignes;
    for (const LigneMoyennesLue& l : toutes)
        if (l.Ligne.Periode == 0) lignes.push_back(&l);
    const uint32_t periodes = ImpMoyLignesPeriodes(*e, demande.Comparatif);
    const uint32_t parEleve = periodes + 1;
    const uint32_t pied = NombreLignesPied(demande.Comparatif, demande.Options);
    const uint32_t asterisque = ImpMoyAsteriskeDue(*e, demande.Comparatif) ? 1 : 0;
    // With 40 lines per page the body has 33. With three periods and a footnote, (33 - 1) / 4 puts
    // 8 whole pupils on a page.
    const uint32_t corps = lignesParPage > kImpMoyLignesTitre ? lignesParPage - kImpMoyLignesTitre : 1;
    // with period sub-lines a page holds whole pupils and keeps the footnote's line free
    const uint32_t elevesParPage = parEleve == 1 ? corps : std::max<uint32_t>(1, (corps > asterisque ? corps - asterisque : 1) / parEleve);
    const uint32_t n = uint32_t(lignes.size());
    const uint32_t total = uint32_t(b.Colonnes.size());
    // Rounded up: 23 columns at 10 per page make 3 slices. At least one is made, so the names and
    // averages are printed even without any column.
    const uint32_t pagesColonnes = std::max<uint32_t>(1, (total + parPage - 1) / parPage);
    b.LignesParPage = lignesParPage;
    b.Info = &info;
    for (uint32_t c = 0; c < pagesColonnes; ++c) {
        info.Page = c + 1;
        info.Colonnes.clear();
        for (uint32_t j = c * parPage; j < std::min(total, (c + 1) * parPage); ++j) info.Colonnes.push_back(j);
        ImpMoyMarquerSousColonnes(info, b.Colonnes,
                                  demande.Options.SousServices && !demande.Comparatif && !b.Groupes);
        // Only a last slice that is not full is stretched over the width. Earlier slices are
        // already stored as copies, so the new widths do not reach them.
        if (demande.RepartirColonnes && c + 1 == pagesColonnes && info.Colonnes.size() < parPage && !info.Colonnes.empty())
            RepartirColonnesImpression(demande.Mesures, info, uint32_t(info.Colonnes.size()));
        const uint32_t debut = StockageNombreRecords(table);
        // Called directly because the record count is on a page boundary here: each slice ends
        // with its page completed.
        b.Titres(info);
        for (uint32_t r = 0; r < n; ++r) {
            // Keeps a pupil and his period lines together. With one line per pupil the page is
            // already full at this point and nothing is added.
            if (r > 0 && r % elevesParPage == 0) b.FinirPage();
            b.Donnee(*lignes[r], info, r);
            if (periodes) b.SousLignesPeriodes(*lignes[r], toutes, info, periodes);
        }
        // the average line and the lines after it on one page when a page can hold them
        if (pied + 1 <= corps && b.ResteDeLaPage() < pied + 1) b.FinirPage();
        b.Resume(info, periodes);
        // If the summary ended exactly at the bottom of a page, the completion would return at
        // once and the footnote would be lost; opening a titled page gives it a place.
        if (asterisque && StockageNombreRecords(table) % lignesParPage == 0) b.Titres(info);
        CompleterPage(table, lignesParPage);
        // Divides exactly, because the slice began and ended on page boundaries.
        const uint32_t faites = (StockageNombreRecords(table) - debut) / lignesParPage;
        pages.NombrePages += faites;
        pages.PagesColonnes.push_back(faites);
        pages.ColonnesParPageColonnes.push_back(uint32_t(info.Colonnes.size()));
        // A copy is stored, since info is refilled for the next slice. It goes in step with the
        // page counts pushed above, which InfosColonnesDeLaPage reads side by side.
        pages.InfosColonnesPages.push_back(info);
    }
}

std::string TexteCelluleMoyenne(size_t colonne, const ListesLigneMoyennes& listes, const TLigneTableauResultats& col) {
    const TListeNotes& m = listes.MoyennesColonnes;
    // A column without a note gives an empty text, with the same two limits as in Cellules.
    if (colonne >= m.Notes.size() || colonne >= m.Nombre) return {};
    TNote v = m.Notes[colonne];
    // When that display is on and a choice is recorded for the column, the note of the third list
    // replaces the average, provided that list reaches this far.
    if (ZentilAffiche && colonne < listes.ChoixZentil.size() && listes.ChoixZentil[colonne] != 0 && colonne < listes.TroisiemesColonnes.Nombre)
        v = listes.TroisiemesColonnes.Notes[colonne];
    const std::string texte = NoteDuTableauEnTexte(v);
    // An optional subject's note of 10 or less, 10 included, goes in parentheses. Special values
    // that are not numbers are left as they are.
    if (col.Facultatif && NoteEstNumerique(v) && v <= kNoteDix) return "(" + texte + ")";
    return texte;
}

std::string TexteCoefficientColonne(uint16_t coefficient, bool avecMots) {
    // Two values are reserved: 0xFFFF for coefficients that differ, written as a word or as #, and
    // 0xFFFE for nothing to show. They must be caught before the formatting, which would treat
    // them as numbers.
    if (coefficient == 0xFFFF) return avecMots ? TraduireCle("EcnAffResultatGroupeclasseMoyenneDissemblables") : "#";
    if (coefficient == 0xFFFE) return {};
    return ImpMoyCoefficient(coefficient);
}

} // namespace tvl
