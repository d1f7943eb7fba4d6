/*
 * Builds the contents of the five files in memory and hands them back without writing to disk.
 * Each section copies its table in ident order, drops the records it does not want, and appends
 * one CRLF-ended line per kept record to a string, which then joins the result under its file
 * name. The hour section walks the places of the grid's day instead of a table. All the name
 * fields pass through one comma filter, whose messages gather in a single list shared by the
 * sections, sorted and stripped of repeats once the last file is done.
 */
#include "tables/viescolaire/ExportProgrammeAbsences.h"

#include <algorithm>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/Referentiels.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

// The value without its commas; the record named in `corriges` when one went.
std::string SansVirguleARD(const std::string& valeur, const std::string& fichier, uint32_t ident, std::vector<std::string>& corriges) {
    if (valeur.find(',') == std::string::npos) return valeur;
    std::string s = valeur;
    // One blank per comma, so the length stays the same: "Martin, Paul" becomes "Martin  Paul",
    // with two blanks.
    std::replace(s.begin(), s.end(), ',', ' ');
    // The message carries the value as it was, commas included, so the record can be found by it.
    corriges.push_back(FormaterTexte(TraduireCle("TvlExportARDVirguleRemplacee_SSS"), {fichier, std::to_string(ident), valeur}));
    return s;
}

// Every record of the table in ident order (index 1), as a value.
template <class R>
std::vector<R> EnOrdreIdentARD(const TUniteTable& unite) {
    std::vector<R> r;
    // The false after the comma operator keeps the walk going to the end of the index.
    ParcourirIndex(unite, 1, [&] { return r.push_back(Courant<R>(unite)), false; });
    return r;
}

} // namespace

ExportARD PreparerExportARD() {
    ExportARD e;
    const std::string fin = "\r\n";
    const CalendrierBase calendrier = LireCalendrier();
    const double debutAnnee = calendrier.PremierJour, finAnnee = calendrier.PremierJour + 364;

    std::string eleves;
    // The walk over the table is finished before the body runs, so the lookups below cannot
    // disturb it.
    for (const Eleve& x : EnOrdreIdentARD<Eleve>(UniteEleves())) {
        if (x.Historique) continue;
        const uint32_t numero = EleveHandleParIdent(x.Ident);
        std::string regime;
        if (const auto r = LireEnregistrement<RegimeEleve>(UniteRegimesEleve(), x.AnneeCourante.Regime)) regime = r->Libelle.Texte();
        std::string classe;
        // The class is the one held at finAnnee, whereas the groups below are those of the whole
        // period; with no class the field stays empty.
        if (const uint32_t c = LireClasseEleveALaDate(numero, finAnnee)) LireNomClasse(c, classe);
        std::string groupes;
        // The ", " between group names adds commas to the line itself, which is harmless to the
        // other columns only because this field is the last. Keep it last.
        for (uint32_t g : GroupesDeLEleveEntreDates(numero, debutAnnee, finAnnee))
            if (const auto gr = LireEnregistrement<Groupe>(UniteGroupes(), g))
                groupes += (groupes.empty() ? "" : ", ") + SansVirguleARD(gr->Nom.Texte(), "EXP_GRP.txt", gr->Ident, e.NomsCorriges);
        // A missing value still leaves its commas, as in "12,Durand,Lea,,", so later fields keep
        // their rank.
        eleves += std::to_string(x.Ident) + "," + SansVirguleARD(x.Nom.Texte(), "EXP_ELEV.txt", x.Ident, e.NomsCorriges) + "," +
                  SansVirguleARD(x.Prenom.Texte(), "EXP_ELEV.txt", x.Ident, e.NomsCorriges) + "," +
                  (x.DateNaissance > 0 ? DateEnTexteCourt(x.DateNaissance) : std::string()) + "," +
                  SansVirguleARD(regime, "EXP_ELEV.txt", x.Ident, e.NomsCorriges) + "," +
                  SansVirguleARD(classe, "EXP_ELEV.txt", x.Ident, e.NomsCorriges) + "," + groupes + fin;
    }
    e.Fichiers.push_back({"EXP_ELEV.txt", eleves});

    std::string profs;
    for (const Professeur& p : EnOrdreIdentARD<Professeur>(UniteProfesseurs())) {
        // One of the two names is enough to keep a teacher.
        if (p.Historique || (p.Nom.Texte().empty() && p.Prenom.Texte().empty())) continue;
        profs += std::to_string(p.Ident) + "," + SansVirguleARD(p.Nom.Texte(), "EXP_PROF.txt", p.Ident, e.NomsCorriges) + "," +
                 SansVirguleARD(p.Prenom.Texte(), "EXP_PROF.txt", p.Ident, e.NomsCorriges) + fin;
    }
    e.Fichiers.push_back({"EXP_PROF.txt", profs});

    std::string heures;
    const int32_t places = std::max<int32_t>(1, PlacesParJourGrille());
    for (int32_t i = 0; i < places; ++i) {
        std::string debut, finPlace;
        RecupererLibelleHeureDebut(i, debut);
        RecupererLibelleFinPlace(i, finPlace);
        // Places count from 0 here but from 1 in the file. The cut keeps at most five characters
        // and accepts a shorter or empty label.
        heures += std::to_string(i + 1) + "," + debut.substr(0, 5) + "," + finPlace.substr(0, 5) + fin;
    }
    e.Fichiers.push_back({"EXP_HEU.txt", heures});

    std::string classes;
    for (const Classe& c : EnOrdreIdentARD<Classe>(UniteClasses())) {
        if (c.Historique || c.Nom.Texte().empty()) continue;
        classes += std::to_string(c.Ident) + "," + SansVirguleARD(c.Nom.Texte(), "EXP_CLA.txt", c.Ident, e.NomsCorriges) + fin;
    }
    e.Fichiers.push_back({"EXP_CLA.txt", classes});

    std::string groupes;
    for (const Groupe& g : EnOrdreIdentARD<Groupe>(UniteGroupes())) {
        if (g.Nom.Texte().empty()) continue;
        groupes += std::to_string(g.Ident) + "," + SansVirguleARD(g.Nom.Texte(), "EXP_GRP.txt", g.Ident, e.NomsCorriges) + fin;
    }
    e.Fichiers.push_back({"EXP_GRP.txt", groupes});
    // a group named in several pupils' lines is listed once
    std::sort(e.NomsCorriges.begin(), e.NomsCorriges.end());
    // unique only drops neighbours that are equal, hence the sort before it.
    e.NomsCorriges.erase(std::unique(e.NomsCorriges.begin(), e.NomsCorriges.end()), e.NomsCorriges.end());
    return e;
}

} // namespace tvl
