/*
 * Computes, for the classes of one level, the lowest, mean and highest averages of the pupils of
 * each orientation at a guidance step, with one row per subject or per class and a general row.
 * CalculerStatMoyennesOrientation first reads every class with its pupils and their orientations;
 * the sorted orientations then fix the columns, so the rows can only be built afterwards. Figures
 * start from a pupil's average in one service, which feeds either a subject row directly or his
 * general average through per-period lists. The walks and lookups work through the tables' current
 * records, so positions are saved around them and record numbers are copied out before further
 * work.
 */
#include "tables/orientation/TvlAffStatMoyenneOrientation.h"

#include <algorithm>
#include <map>

#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/LignesOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

namespace {

// The period lists of a general average: T1, T2, T3, S1, S2, the year.
constexpr size_t kListesPeriodesSmo = 6;

// The default subject every base begins with has neither label nor code.
bool MatiereParDefautSmo(const Matiere& m) {
    return m.Libelle.Texte().empty() && m.Code.Texte().empty();
}

// Folds every kind other than 1 and 2, including 0 and a mixed 4, into 3, so the callers have
// three schemes to handle.
uint8_t GenreClasseSmo(uint32_t classe) {
    const uint8_t g = LireGenreNotationClasse(classe);
    return g == 1 || g == 2 ? g : 3;
}

// Period p goes to slot p - 1, which relies on the period numbers following the order of the six
// lists. A number out of range falls into slot 5, the year's, so the index never leaves the lists.
size_t ListeDePeriodeSmo(uint32_t periode) {
    return periode >= kPeriodeT1 && periode <= kPeriodeAnnee ? size_t(periode - 1) : size_t(kListesPeriodesSmo - 1);
}

// A list has to go through ListeNotesInitialiser before a note is added, hence the loop over the
// freshly sized vector.
std::vector<TListeNotes> ListesPeriodesSmo() {
    std::vector<TListeNotes> v(kListesPeriodesSmo);
    for (TListeNotes& l : v)
        ListeNotesInitialiser(l);
    return v;
}

// False for an empty list and for one holding only non-numeric marks. It is asked before taking a
// lowest, mean or highest, so that such a list gives an empty cell.
bool AvecNoteChiffreeSmo(const TListeNotes& l) {
    for (size_t i = 0; i < l.Nombre; ++i)
        if (NoteEstNumerique(l.Notes[i]))
            return true;
    return false;
}

// Without a coefficient the note weighs kNoteUn, so notes added that way all count equally.
void AjouterNoteSmo(TListeNotes& l, TNote note, uint16_t coefficient = kNoteUn, bool facultative = false) {
    ListeNotesAjouter(note, coefficient, facultative, false, false, kNoteVingt, false, l);
}

// Rounding is 0 unless given; only the period averages inside a general average pass one, that of
// the class and period.
TNote MoyenneListeSmo(const TListeNotes& l, int arrondi = 0) {
    return ListeNotesCalculerMoyenne(l, true, kNoteUn, kNoteUn, arrondi, kNoteVingt);
}

// The kinds settled before the last period of the year: for them the dates stop at the start of T3
// or S2, and the averages leave that period out.
bool PremiereEtapeSmo(uint8_t genre) {
    return genre == kGenreDemandeEtape1 || genre == kGenreAvisConseil;
}

std::vector<uint32_t> ClassesDuNiveauSmo(uint32_t niveau) {
    std::vector<uint32_t> classes;
    if (niveau == 0 || !UniteClasses().Table())
        return classes;
    // The walk moves the class cursor, which callers may be relying on; the guard puts it back on
    // return.
    TPositionSauvee position(UniteClasses().Table());
    NiveauParcourirClasses(
        niveau,
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant(UniteClasses()));
            return false;
        },
        &classes);
    return classes;
}

// Runs a walk and returns the record numbers it passes, in walk order. Copying them first lets the
// caller move the same cursors while handling each record. The callback is a plain function
// pointer, so the unit and the result travel through the void pointer; e lives on this stack
// frame, so the walk must be finished when parcourir returns.
std::vector<uint32_t> NumerosCourantsSmo(TUniteTable& unite, const std::function<void(bool (*)(void*), void*)>& parcourir) {
    struct Etat {
        TUniteTable* Unite;
        std::vector<uint32_t> Numeros;
    } e{&unite, {}};
    parcourir(
        [](void* d) {
            auto* e = static_cast<Etat*>(d);
            e->Numeros.push_back(NumeroCourant(*e->Unite));
            return false;
        },
        &e);
    return e.Numeros;
}

// A pupil of a class as the build sees him.
struct EleveClasseSmo {
    bool Seul = false;  // in that class alone over its part of the year
    // Orientation means something only when this is true; otherwise it stays 0.
    bool AEtape = false;
    uint32_t Orientation = 0;
};

// A class of the level: its part of the year and its pupils.
struct ClasseSmo {
    uint32_t Classe = 0;
    std::string Nom;
    // Fin depends on the step: for an early step it is the start of the last period, not the end
    // of the year.
    double Debut = 0, Fin = 0;
    std::vector<uint32_t> Eleves; // distinct, in the walk's order
    // Holds an entry for every number in Eleves; generalesParOrientation reads it with at(), which
    // throws on a missing one.
    std::map<uint32_t, EleveClasseSmo> Infos;
};

// Reads the class's name, dates and pupils, then each pupil's standing. The dates come first
// because both the walk of the pupils and the test for a single class use them.
ClasseSmo LireClasseSmo(uint32_t classe, uint8_t genre) {
    ClasseSmo c;
    c.Classe = classe;
    if (const auto r = LireEnregistrement<Classe>(classe))
        c.Nom = r->Nom.Texte();
    c.Debut = PremiereDateAnneeRelations();
    c.Fin = FinPeriodeStatMoyennes(classe, genre);
    // ClasseParcourirEleves takes no class number: the class has to be the current record during
    // the walk.
    SurEnregistrement(UniteClasses(), classe, [&] {
        c.Eleves = NumerosCourantsSmo(UniteEleves(), [&](bool (*r)(void*), void* d) {
            ClasseParcourirEleves(r, d, false, c.Debut, c.Fin);
        });
    });
    for (uint32_t eleve : c.Eleves) {
        EleveClasseSmo& i = c.Infos[eleve];
        SurEnregistrement(UniteEleves(), eleve, [&] {
            std::string noms;
            // The pupil's classes between the dates come back as text. If he was in 3A and then
            // 3B, the text differs from "3A", so Seul is false and his marks are left out of the
            // averages.
            LireClassesEleveCourantEntreDates(noms, c.Debut, c.Fin);
            i.Seul = noms == c.Nom;
        });
        i.AEtape = OrientationEleveEtapeStat(eleve, genre, i.Orientation);
    }
    return c;
}

// A service counts: a main one not attached to another, of a class of the level, its subject not
// excluded when asked.
bool ServiceRetenuSmo(uint32_t service, uint32_t niveau, const std::set<uint32_t>* exclues) {
    const auto s = LireEnregistrement<Service>(service);
    if (!s || !s->Principal || s->Rattachement != 0 || s->Classe == 0)
        return false;
    if (LireNiveauClasse(s->Classe) != niveau)
        return false;
    return !exclues || !exclues->count(s->Matiere);
}

// The highest and lowest of what was seen: a real 0.00 or 20.00 stays what it is.
struct ExtremesSmo {
    bool Vu = false;
    TNote Haute = 0, Basse = 0;
    void Voir(TNote n) {
        // A non-numeric mark leaves Vu untouched, so a group made only of such marks still counts
        // as nothing seen.
        if (!NoteEstNumerique(n))
            return;
        if (!Vu || n > Haute)
            Haute = n;
        if (!Vu || n < Basse)
            Basse = n;
        Vu = true;
    }
};

// The three vectors grow together, one entry per orientation: index o in each belongs to
// Orientations[o]. Each row must therefore receive exactly one call per column, in column order.
void AjouterValeursSmo(LigneStatMoyennes& l, TNote basse, TNote moyenne, TNote haute) {
    l.Basse.push_back(basse);
    l.Moyenne.push_back(moyenne);
    l.Haute.push_back(haute);
}

// An orientation without figures still takes its place, otherwise the following columns would
// shift left.
void AjouterVideSmo(LigneStatMoyennes& l) {
    AjouterValeursSmo(l, kNoteSansValeur, kNoteSansValeur, kNoteSansValeur);
}

// The pupils' general averages of an orientation: their average, lowest and highest, or empty.
void AjouterMoyennesGeneralesSmo(LigneStatMoyennes& l, const std::vector<TNote>& generales) {
    // Each pupil weighs the same here. General averages of 8 and 14 give a lowest of 8, a mean of
    // 11 and a highest of 14.
    TListeNotes liste;
    ListeNotesInitialiser(liste);
    ExtremesSmo x;
    for (TNote n : generales) {
        AjouterNoteSmo(liste, n);
        x.Voir(n);
    }
    if (!x.Vu)
        AjouterVideSmo(l);
    else
        AjouterValeursSmo(l, x.Basse, MoyenneListeSmo(liste), x.Haute);
}

} // namespace

// The period kind shared by the level's classes, or 4 when they differ or there are none. Kinds 1,
// 1 give 1; kinds 1, 2 give 4.
uint8_t GenrePeriodesNiveau(uint32_t niveau) {
    uint8_t genre = 0;
    for (uint32_t c : ClassesDuNiveauSmo(niveau)) {
        const uint8_t g = LireGenreNotationClasse(c);
        if (genre != 0 && g != genre)
            return 4;
        genre = g;
    }
    return genre >= 1 && genre <= 3 ? genre : 4;
}

// Kind 3 has no early period to judge on, so its two early kinds are dropped. A mixed level, 4,
// keeps all six.
std::vector<uint8_t> GenresEtapesStatMoyennes(uint8_t genrePeriodes) {
    if (genrePeriodes == 3)
        return {kGenreDemandeEtape2, kGenreDecisionConseil, kGenreDecisionDefinitive, kGenreOrientationEffective};
    return {kGenreDemandeEtape1, kGenreAvisConseil,        kGenreDemandeEtape2,
            kGenreDecisionConseil,  kGenreDecisionDefinitive, kGenreOrientationEffective};
}

// Looks for the pupil's orientation at a step, falling back to earlier decisions. For the
// effective orientation it tries that kind, then the final decision, then the council's, and the
// first entry found wins. The other kinds, apart from the final decision, have no fallback. On
// failure orientation is 0.
bool OrientationEleveEtapeStat(uint32_t eleve, uint8_t genre, uint32_t& orientation) {
    orientation = 0;
    if (eleve == 0 || !UniteOrientationsEleve().Table())
        return false;
    std::vector<uint8_t> genres{genre};
    if (genre == kGenreDecisionDefinitive)
        genres.push_back(kGenreDecisionConseil);
    else if (genre == kGenreOrientationEffective)
        genres.insert(genres.end(), {kGenreDecisionDefinitive, kGenreDecisionConseil});
    TPositionSauvee position(UniteOrientationsEleve().Table());
    for (uint8_t g : genres)
        if (OrientationsEleveTrouver(eleve, 1, g)) {
            orientation = OrientationEleveCourante().Orientation;
            return true;
        }
    return false;
}

// The end of the part of the year a step looks at. An early step ends where T3 or S2 starts; if
// that date is not set, or the class has neither scheme, the whole year is taken.
double FinPeriodeStatMoyennes(uint32_t classe, uint8_t genre) {
    const double premier = PremiereDateAnneeRelations();
    if (PremiereEtapeSmo(genre)) {
        const uint8_t g = LireGenreNotationClasse(classe);
        if (g == 1 || g == 2) {
            double debut = 0, fin = 0;
            LireDatesPeriodeClasse(classe, g == 1 ? kPeriodeT3 : kPeriodeS2, debut, fin);
            if (debut > 0)
                return debut;
        }
    }
    // The first day plus 364 gives a span of 365 days, both ends included.
    return premier + 364;
}

// Returns the pupil's average in one service over the periods the step covers. When periodes is
// given, it also adds his average of each of those periods to the matching list, with the
// service's general coefficient. The scheme is that of the service's own class, and a missing
// service or pupil 0 gives no value.
TNote MoyenneEleveServiceEtape(uint32_t eleve, uint32_t service, uint8_t genre, std::vector<TListeNotes>* periodes) {
    const auto s = LireEnregistrement<Service>(service);
    if (!s || eleve == 0)
        return kNoteSansValeur;
    const uint32_t classe = s->Classe;
    const uint8_t schema = GenreClasseSmo(classe);
    const ContexteCalcul k = ContexteCalculDuGenre(schema);
    TNote resultat = kNoteSansValeur;
    std::vector<uint32_t> comptees;
    if (PremiereEtapeSmo(genre)) {
        if (schema == 1) {
            // The calculation takes no pupil number, so he must be current. Of its three outputs
            // only the middle one is kept; b and t just receive the others.
            SurEnregistrement(UniteEleves(), eleve, [&] {
                TNote b = kNoteSansValeur, t = kNoteSansValeur;
                CalculerMoyennesEleveServiceDeuxTrimestres(k, service, 0, classe, nullptr, b, resultat, t);
            });
            comptees = {kPeriodeT1, kPeriodeT2};
        } else if (schema == 2) {
            resultat = MoyennesEleveServicePeriode(k, eleve, service, 0, classe, 2, kPeriodeS1).Ponderee;
            comptees = {kPeriodeS1};
        } else {
            comptees = {kPeriodeAnnee};
        }
    } else {
        // Scheme 3 has the year as its single period, so it is asked for as a period; the other
        // schemes go through the annual calculation.
        resultat = schema == 3 ? MoyennesEleveServicePeriode(k, eleve, service, 0, classe, 2, kPeriodeAnnee).Ponderee
                               : MoyennesEleveServiceAnnee(k, eleve, service, 0, classe).Ponderee;
        comptees = PeriodesStandardDuGenre(schema);
    }
    // A vector with fewer than six lists is ignored, since ListeDePeriodeSmo can return any slot
    // up to 5.
    if (periodes && periodes->size() >= kListesPeriodesSmo) {
        const TNote coefficient = CoefficientGeneralEleveService(k, eleve, service);
        bool facultatif = false;
        SurEnregistrement(UniteServices(), service, [&] { facultatif = ServiceEstFacultatif(); });
        for (uint32_t p : comptees)
            AjouterNoteSmo((*periodes)[ListeDePeriodeSmo(p)],
                           MoyennesEleveServicePeriode(k, eleve, service, 0, classe, 2, p).Ponderee, coefficient,
                           facultatif);
    }
    return resultat;
}

// Works in two stages: the services are averaged within each period by their coefficients, then
// the periods are averaged by their weights. MoyenneEleveServiceEtape is called here for what it
// adds to periodes, and its result is dropped.
TNote MoyenneGeneraleEleveEtape(uint32_t eleve, uint32_t classe, const DemandeStatMoyennes& d) {
    std::vector<TListeNotes> periodes = ListesPeriodesSmo();
    const double debut = PremiereDateAnneeRelations(), fin = FinPeriodeStatMoyennes(classe, d.Genre);
    std::vector<uint32_t> services;
    SurEnregistrement(UniteEleves(), eleve, [&] {
        services = NumerosCourantsSmo(UniteServices(), [&](bool (*r)(void*), void* donnees) {
            EleveParcourirServices(r, donnees, debut, fin);
        });
    });
    // The excluded subjects are left out only in the class view. In the subject view they lose
    // their row but still count in the general averages.
    for (uint32_t s : services)
        if (ServiceRetenuSmo(s, d.Niveau, d.ParClasse ? &d.MatieresExclues : nullptr))
            MoyenneEleveServiceEtape(eleve, s, d.Genre, &periodes);
    const uint8_t schema = GenreClasseSmo(classe);
    // Three periods at 512, two at 768 or one at 1536 all add up to 1536, so the schemes share one
    // total before the class's own period coefficients apply.
    const TNote base = schema == 1 ? TNote(512) : schema == 2 ? TNote(768) : TNote(1536);
    TListeNotes liste;
    ListeNotesInitialiser(liste);
    for (uint32_t p : PeriodesStandardDuGenre(schema)) {
        const TNote m = MoyenneListeSmo(periodes[ListeDePeriodeSmo(p)], RecupererArrondiPeriodeClasse(classe, p));
        const TNoteCumul poids = NoteMultiplierCoefficient(base, uint16_t(RecupererCoefficientPeriodeClasse(classe, p)));
        // The product is capped before the cast to 16 bits; a large coefficient would otherwise
        // wrap round to a small weight.
        AjouterNoteSmo(liste, m, uint16_t(std::min<TNoteCumul>(poids, kNoteMaximum)));
    }
    return MoyenneListeSmo(liste);
}

// Builds the whole table for the request. The result is empty when the level is 0 or the class or
// pupil table is absent.
StatMoyennesOrientation CalculerStatMoyennesOrientation(const DemandeStatMoyennes& d) {
    StatMoyennesOrientation r;
    if (d.Niveau == 0 || !UniteClasses().Table() || !UniteEleves().Table())
        return r;
    // the averages in each class's scheme, in contexts of their own; what the screens show and the
    // period chooser come back as they were, and every cursor walked with them
    GardeContexteCalcul contexte;
    GardeMoyennesEleves moyennes;
    GardeIndexServices index;
    TPositionSauvee pc(UniteClasses().Table()), pe(UniteEleves().Table());

    std::vector<ClasseSmo> classes;
    // Keeps indexes rather than pointers, because classes may move its elements as it grows.
    std::map<uint32_t, size_t> rangClasse;
    // The set keeps the orientations sorted and distinct, as the binary search in rangOrientation
    // requires. Pupils who changed class contribute here too, so a column can exist without any
    // figure.
    std::set<uint32_t> orientations;
    for (uint32_t c : ClassesDuNiveauSmo(d.Niveau)) {
        rangClasse[c] = classes.size();
        classes.push_back(LireClasseSmo(c, d.Genre));
        for (const auto& [eleve, i] : classes.back().Infos)
            if (i.AEtape)
                orientations.insert(i.Orientation);
    }
    r.Orientations.assign(orientations.begin(), orientations.end());
    // The column of an orientation: with 12, 40 and 57 collected, 40 gives 1. The value must be in
    // the list, as the search does not check that it was found.
    const auto rangOrientation = [&](uint32_t o) {
        return size_t(std::lower_bound(r.Orientations.begin(), r.Orientations.end(), o) - r.Orientations.begin());
    };
    const size_t n = r.Orientations.size();
    // Keeps the rows in name order, ignoring case. The search must use the same comparison as the
    // order itself. When two rows have the same name, the first inserted stays and the later one
    // is dropped, not merged.
    const auto inserer = [&](LigneStatMoyennes&& l) {
        const auto ou = std::lower_bound(r.Lignes.begin(), r.Lignes.end(), l.Nom, [](const LigneStatMoyennes& a, const std::string& nom) {
            return win::CompareIgnoreCase1252(a.Nom, nom) < 0;
        });
        // one row a name, as the rows' unique index keeps them
        if (ou != r.Lignes.end() && win::CompareIgnoreCase1252(ou->Nom, l.Nom) == 0)
            return;
        r.Lignes.insert(ou, std::move(l));
    };

    // each counted pupil's general average, computed once
    std::map<uint32_t, TNote> generales;
    // The pupil alone is the key, without the class: this is called only for pupils whose Seul is
    // set.
    const auto generale = [&](uint32_t eleve, const ClasseSmo& c) {
        const auto g = generales.find(eleve);
        if (g != generales.end())
            return g->second;
        return generales[eleve] = MoyenneGeneraleEleveEtape(eleve, c.Classe, d);
    };
    // the general averages by orientation of the counted pupils of the classes (the default class
    // left out), in the classes' order
    const auto generalesParOrientation = [&](const ClasseSmo& c) {
        std::vector<std::vector<TNote>> v(n);
        for (uint32_t eleve : c.Eleves) {
            const EleveClasseSmo& i = c.Infos.at(eleve);
            if (i.Seul && i.AEtape)
                v[rangOrientation(i.Orientation)].push_back(generale(eleve, c));
        }
        return v;
    };
    const auto classeParDefaut = [](const ClasseSmo& c) {
        // the default class, the one without a name that every base begins with
        return c.Nom.empty();
    };

    // The subject view takes its rows from the services' averages; the class view takes them from
    // the pupils' general averages.
    if (!d.ParClasse) {
        TTableStockage* tm = UniteMatieres().Table();
        std::vector<uint32_t> matieres;
        if (tm) {
            TPositionSauvee pm(tm);
            matieres = NumerosCourantsSmo(UniteMatieres(), [](bool (*rp)(void*), void* donnees) { MatieresParcourir(rp, donnees); });
        }
        for (uint32_t m : matieres) {
            const auto matiere = LireEnregistrement<Matiere>(m);
            if (!matiere || MatiereParDefautSmo(*matiere) || d.MatieresExclues.count(m))
                continue;
            std::vector<uint32_t> services;
            SurEnregistrement(UniteMatieres(), m, [&] {
                services = NumerosCourantsSmo(UniteServices(), [&](bool (*rp)(void*), void* donnees) {
                    MatiereParcourirServices(m, rp, donnees);
                });
            });
            std::vector<TListeNotes> parOrientation(n);
            for (TListeNotes& l : parOrientation)
                ListeNotesInitialiser(l);
            for (uint32_t s : services) {
                if (!ServiceRetenuSmo(s, d.Niveau, nullptr))
                    continue;
                // ServiceRetenuSmo has just read this service and accepted it, hence the direct
                // dereference.
                const uint32_t classe = LireEnregistrement<Service>(s)->Classe;
                const auto rc = rangClasse.find(classe);
                if (rc == rangClasse.end())
                    continue;
                const ClasseSmo& c = classes[rc->second];
                std::vector<uint32_t> eleves;
                SurEnregistrement(UniteServices(), s, [&] {
                    eleves = NumerosCourantsSmo(UniteEleves(), [&](bool (*rp)(void*), void* donnees) {
                        ServiceParcourirEleves(rp, donnees, c.Debut, c.Fin);
                    });
                });
                const ContexteCalcul k = ContexteCalculDuGenre(GenreClasseSmo(classe));
                for (uint32_t eleve : eleves) {
                    // A service may bring in pupils who are not in its class's list; they are
                    // skipped, as are those who changed class or have no orientation at the step.
                    const auto i = c.Infos.find(eleve);
                    if (i == c.Infos.end() || !i->second.Seul || !i->second.AEtape)
                        continue;
                    // Each mark carries the pupil's own coefficient for the service, so the mean
                    // is weighted: 10 with coefficient 1 and 16 with coefficient 2 give 14. The
                    // lowest and highest are still single pupils' averages.
                    AjouterNoteSmo(parOrientation[rangOrientation(i->second.Orientation)],
                                   MoyenneEleveServiceEtape(eleve, s, d.Genre),
                                   uint16_t(CoefficientGeneralEleveService(k, eleve, s)));
                }
            }
            LigneStatMoyennes l;
            l.Nom = matiere->Libelle.Texte();
            bool chiffree = false;
            for (const TListeNotes& liste : parOrientation) {
                if (!AvecNoteChiffreeSmo(liste)) {
                    AjouterVideSmo(l);
                    continue;
                }
                chiffree = true;
                AjouterValeursSmo(l, ListeNotesPlusBasseNote(liste), MoyenneListeSmo(liste), ListeNotesPlusHauteNote(liste));
            }
            // A subject without a numeric average in any orientation gets no row.
            if (chiffree)
                inserer(std::move(l));
        }
        // the general row: the general averages of every counted pupil of the level
        std::vector<std::vector<TNote>> toutes(n);
        for (const ClasseSmo& c : classes) {
            if (classeParDefaut(c))
                continue;
            const auto v = generalesParOrientation(c);
            // Both vectors have n entries in the same column order, so the classes are joined
            // orientation by orientation.
            for (size_t o = 0; o < n; ++o)
                toutes[o].insert(toutes[o].end(), v[o].begin(), v[o].end());
        }
        for (size_t o = 0; o < n; ++o)
            AjouterMoyennesGeneralesSmo(r.Generale, toutes[o]);
    } else {
        for (const ClasseSmo& c : classes) {
            if (classeParDefaut(c))
                continue;
            LigneStatMoyennes l;
            l.Nom = c.Nom;
            const auto v = generalesParOrientation(c);
            for (size_t o = 0; o < n; ++o)
                AjouterMoyennesGeneralesSmo(l, v[o]);
            // A class with only empty cells gets no row, and so plays no part in the general row
            // below.
            if (std::any_of(l.Moyenne.begin(), l.Moyenne.end(), [](TNote m) { return NoteEstNumerique(m); }))
                inserer(std::move(l));
        }
        // the general row: the averages over the rows of their lowest, averages and highest
        for (size_t o = 0; o < n; ++o) {
            // Runs after all rows are in. Each class counts once whatever its size: means of 10
            // for 30 pupils and 14 for 10 pupils give 12, where a mean over the pupils would give
            // 11.
            TListeNotes basses, moyennesRangees, hautes;
            for (TListeNotes* liste : {&basses, &moyennesRangees, &hautes})
                ListeNotesInitialiser(*liste);
            for (const LigneStatMoyennes& l : r.Lignes) {
                AjouterNoteSmo(basses, l.Basse[o]);
                AjouterNoteSmo(moyennesRangees, l.Moyenne[o]);
                AjouterNoteSmo(hautes, l.Haute[o]);
            }
            // A column empty in every row stays empty instead of going through the mean.
            const auto moyenne = [](const TListeNotes& liste) {
                return AvecNoteChiffreeSmo(liste) ? MoyenneListeSmo(liste) : kNoteSansValeur;
            };
            AjouterValeursSmo(r.Generale, moyenne(basses), moyenne(moyennesRangees), moyenne(hautes));
        }
    }
    return r;
}

// The subjects with at least one service in a class of the level, in the order of the walk by
// label. Secondary and attached services count here, unlike in ServiceRetenuSmo, so a listed
// subject may have no row in the table.
std::vector<MatiereStatMoyennes> MatieresStatMoyennes(uint32_t niveau) {
    std::vector<MatiereStatMoyennes> matieres;
    TTableStockage* tm = UniteMatieres().Table();
    if (!tm || niveau == 0)
        return matieres;
    TPositionSauvee pm(tm);
    const std::vector<uint32_t> toutes =
        NumerosCourantsSmo(UniteMatieres(), [](bool (*rp)(void*), void* donnees) { MatieresParcourirParLibelle(rp, donnees); });
    for (uint32_t m : toutes) {
        const auto matiere = LireEnregistrement<Matiere>(m);
        if (!matiere || MatiereParDefautSmo(*matiere))
            continue;
        std::vector<uint32_t> services;
        SurEnregistrement(UniteMatieres(), m, [&] {
            services = NumerosCourantsSmo(UniteServices(), [&](bool (*rp)(void*), void* donnees) {
                MatiereParcourirServices(m, rp, donnees);
            });
        });
        if (std::any_of(services.begin(), services.end(), [&](uint32_t s) {
                const auto r = LireEnregistrement<Service>(s);
                return r && r->Classe != 0 && LireNiveauClasse(r->Classe) == niveau;
            }))
            matieres.push_back({m, matiere->Libelle.Texte()});
    }
    return matieres;
}

// Empty when the orientation's record cannot be read.
std::string CodeOrientationStat(uint32_t orientation) {
    const auto o = LireEnregistrement<Orientation>(orientation);
    return o ? o->Code.Texte() : std::string();
}

std::string NomNiveauStat(uint32_t niveau) {
    std::string nom;
    // NiveauDonnerLibelle takes no level number, so the level is made current around the call.
    SurEnregistrement(UniteNiveaux(), niveau, [&] { NiveauDonnerLibelle(false, nom); });
    return nom;
}

} // namespace tvl
