/*
 * Turns the rows of an outside dBase file into absences, latenesses and roll calls, then writes
 * the file back from the same rows. ImporterMouvementsAbsences drives it: the path is found,
 * LireMouvements fills a vector, the rows are checked, and the accepted ones are applied inside
 * one table bracket that an exception rolls back. The vector is the shared state: Traite comes
 * from the file, Refuse is set by the check, and ReecrireMouvements reads Refuse to decide what to
 * mark. The write-back comes after the bracket has closed, so a failure there leaves the imported
 * absences in the base.
 */
#include "tables/viescolaire/MouvementsAbsences.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/EcritureDBase.h"
#include "tables/EtatBase.h"
#include "tables/LectureDBase.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

namespace {

// Kept in capitals because CheminMouvementsAbsences puts each file name in capitals before
// comparing it with this one.
const char kNomMouvements[] = "COBA_MVT.DBF";

// One movement as the file holds it; numbers kept as read for the write-back.
struct MouvementLu {
    // Doubles, as the dBase reader gives them: EntierDansMvt has to accept the idents and slots
    // before they are cast to uint32_t, since casting a negative or too large double is undefined.
    double Ident = 0, Jour = 0, Professeur = 0, Eleve = 0, Debut = 0, Fin = 0;
    std::string Heure, Type, HeureRetard;
    bool Traite = false;  // already processed by an earlier import
    bool Refuse = false;  // an ident or a slot out of range: left as it came
};

// A NaN or an infinity fails on the first test. Zero passes, so a caller that needs at least 1
// tests that itself; 3.5 fails because its floor is 3.
bool EntierDansMvt(double v, double maximum) { return std::isfinite(v) && v >= 0 && v <= maximum && v == std::floor(v); }

// The pupil's absences, by start, with their record numbers.
std::vector<std::pair<uint32_t, Absence>> AbsencesDeLEleveMvt(uint32_t eleve) {
    std::vector<std::pair<uint32_t, Absence>> r;
    TTableStockage* te = UniteEleves().Table();
    // The walk below works on the current pupil, so the pupil table is moved to `eleve` and put
    // back where it was on return.
    TPositionSauvee pe(te);
    if (!StockageAllerAuRecord(te, eleve)) return r;
    EleveParcourirAbsences(
        [](void* p) {
            // The record number is kept beside the copy so that AbsenceDuMouvement can come back
            // to this absence once the walk is over.
            static_cast<std::vector<std::pair<uint32_t, Absence>>*>(p)->emplace_back(StockageNumeroRecordCourant(UniteAbsences().Table()),
                                                                                    AbsenceCourante());
            return false;
        },
        &r);
    return r;
}

// An absence from debut to fin: merged with the one it overlaps, nothing when it overlaps two,
// created otherwise. True when an absence was made or widened.
bool AbsenceDuMouvement(uint32_t eleve, uint32_t debut, uint32_t fin) {
    const auto absences = AbsencesDeLEleveMvt(eleve);
    for (size_t i = 0; i < absences.size(); ++i) {
        const Absence& a = absences[i].second;
        // Both ends are inclusive, so absences that share a single place overlap, while 8 to 9 and
        // 10 to 12 do not.
        if (a.PlaceFin < debut || a.PlaceDebut > fin) continue;
        // The list is sorted by start, so looking at the next absence is enough. For a movement
        // from 10 to 20 with absences 8 to 12 and 18 to 25, the second starts at 18, within the
        // movement, and nothing is changed.
        if (i + 1 < absences.size() && absences[i + 1].second.PlaceDebut <= fin) return false;
        // already covered: a second import of the same movement adds nothing
        if (a.PlaceDebut <= debut && a.PlaceFin >= fin) return false;
        // Widening works on a full copy, so the reason and the other fields of the existing
        // absence stay. An absence from 8 to 12 and a movement from 10 to 15 give 8 to 15.
        Absence large = a;
        large.PlaceDebut = std::min(a.PlaceDebut, debut);
        large.PlaceFin = std::max(a.PlaceFin, fin);
        TPositionSauvee pa(UniteAbsences().Table());
        return StockageAllerAuRecord(UniteAbsences().Table(), absences[i].first) && AbsenceModifier(large);
    }
    Absence r;
    AbsenceInitialiserEnregistrement(r);
    r.Eleve = eleve;
    r.PlaceDebut = debut;
    r.PlaceFin = fin;
    return AbsenceCreerEnregistrement(r, true);
}

// The roll call of the teacher's course at that place marked done for its week.
void AppelDuMouvement(uint32_t identProfesseur, uint32_t place) {
    // A movement without a teacher (ident 0) or a base without courses has no roll call to mark.
    if (UniteCours().Compter() == 0 || identProfesseur == 0) return;
    const uint32_t professeur = ProfesseurParIdent(identProfesseur);
    if (professeur == 0) return;
    int32_t semaine = 0;
    bool ouvre = false;
    // Splits the place counted from the grid's origin into a place within the week and a week
    // number; a place that is not open, or has no week, is dropped on the next line.
    const int32_t placeSemaine = ConvertirPlaceEnPlaceSemaine(place, semaine, ouvre);
    if (!ouvre || placeSemaine < 0 || semaine <= 0) return;
    TPositionSauvee pc(UniteCours().Table()), pp(UniteProfesseurs().Table());
    const uint32_t cours = TrouverCoursProfesseurAPlace(professeur, placeSemaine, semaine);
    // A roll call already marked is not written again, so several pupils of one course cause a
    // single change.
    if (cours != 0 && !EstSemaineAppelFaiteDuCours(cours, semaine)) CoursDefinirSemaineAppelDuCours(cours, semaine, true);
}

// For messages about refused idents, which may hold anything. The bound keeps the cast to int64_t
// defined, and a value beyond it or a NaN shows as "?".
std::string IdentTexteMvt(double v) {
    return std::isfinite(v) && std::fabs(v) < 1e15 ? std::to_string(int64_t(v)) : std::string("?");
}

// Every movement of the file; the reason in `erreur` when the file is refused or a value does not
// convert.
bool LireMouvements(const std::string& chemin, std::vector<MouvementLu>& mouvements, std::string& erreur) {
    FichierDBase f;
    if (!f.Ouvrir(chemin)) {
        erreur = f.Erreur();
        return false;
    }
    // These seven fields are required. HEURE_MVT, HEURE_RET and TRAITE are tested row by row
    // further down and keep their defaults when the file lacks them.
    for (const char* champ : {"ID_MVT", "DATE_MVT", "ID_PROF", "ID_ELEVE", "ID_SDEB", "ID_SFIN", "TYPE"})
        if (!f.ChampExiste(champ)) {
            erreur = FormaterTexte(TraduireCle("DBaseChampManquant_SS"), {champ, kNomMouvements});
            return false;
        }
    try {
        f.Parcourir([&](const FichierDBase& e) {
            MouvementLu m;
            m.Ident = e.LireNombre("ID_MVT");
            m.Jour = e.LireDate("DATE_MVT");
            if (e.ChampExiste("HEURE_MVT")) m.Heure = e.LireChaine("HEURE_MVT").substr(0, 5);
            m.Professeur = e.LireNombre("ID_PROF");
            m.Eleve = e.LireNombre("ID_ELEVE");
            m.Debut = e.LireNombre("ID_SDEB");
            m.Fin = e.LireNombre("ID_SFIN");
            if (e.ChampExiste("HEURE_RET")) m.HeureRetard = e.LireChaine("HEURE_RET").substr(0, 5);
            m.Type = e.LireChaine("TYPE").substr(0, 5);
            // Without a TRAITE field each row counts as new.
            m.Traite = e.ChampExiste("TRAITE") && e.LireNombre("TRAITE") == 1;
            mouvements.push_back(std::move(m));
            // False asks for the next row.
            return false;
        });
    } catch (const ErreurDBase& x) {
        // Rows read before the failure may already be in `mouvements`; the caller stops on false
        // and does not use them.
        erreur = x.what();
        return false;
    }
    return true;
}

// The file written back in its place, every movement taken marked processed.
bool ReecrireMouvements(const std::string& chemin, const std::vector<MouvementLu>& mouvements) {
    EcritureDBase e(chemin);
    // The layout is set here and not taken from the file read, so a file that came without
    // HEURE_MVT, HEURE_RET or TRAITE leaves with them.
    e.AjouterChamp("ID_MVT", TypeChampDBase::Nombre, 8);
    e.AjouterChamp("DATE_MVT", TypeChampDBase::Date, 8);
    e.AjouterChamp("HEURE_MVT", TypeChampDBase::Chaine, 12);
    e.AjouterChamp("ID_PROF", TypeChampDBase::Nombre, 8);
    e.AjouterChamp("ID_ELEVE", TypeChampDBase::Nombre, 8);
    e.AjouterChamp("ID_SDEB", TypeChampDBase::Nombre, 8);
    e.AjouterChamp("ID_SFIN", TypeChampDBase::Nombre, 8);
    e.AjouterChamp("TYPE", TypeChampDBase::Chaine, 1);
    e.AjouterChamp("HEURE_RET", TypeChampDBase::Chaine, 12);
    e.AjouterChamp("TRAITE", TypeChampDBase::Nombre, 1);
    // Declared outside the callback because it must keep its value from one call to the next: each
    // call fills one record, and true after the last row ends the writing.
    size_t i = 0;
    try {
        e.Ecrire([&](EcritureDBase& w) {
            if (i >= mouvements.size()) return true;
            const MouvementLu& m = mouvements[i++];
            w.EcrireNombre("ID_MVT", m.Ident);
            w.EcrireDate("DATE_MVT", m.Jour);
            w.EcrireChaine("HEURE_MVT", m.Heure);
            w.EcrireNombre("ID_PROF", m.Professeur);
            w.EcrireNombre("ID_ELEVE", m.Eleve);
            w.EcrireNombre("ID_SDEB", m.Debut);
            w.EcrireNombre("ID_SFIN", m.Fin);
            w.EcrireChaine("TYPE", m.Type);
            w.EcrireChaine("HEURE_RET", m.HeureRetard);
            // A refused movement goes back as 0 and is looked at again by the next import. The
            // others get 1, including those that changed nothing because the pupil is unknown or
            // the date lies outside the year.
            w.EcrireNombre("TRAITE", m.Refuse ? 0 : 1);
            return false;
        });
    } catch (const EchecDBase&) {
        return false;
    }
    return true;
}

} // namespace

std::string CheminMouvementsAbsences(const std::string& dossier) {
    // With the error code, a folder that does not exist gives an empty walk instead of an
    // exception, and the result is an empty path.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dossier, ec)) {
        std::string n = e.path().filename().string();
        // toupper is undefined for negative values, which accented letters can have in a plain
        // char, hence the cast through unsigned char.
        for (auto& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Returns the path with the letters as they are on the disk, which a case-sensitive file
        // system needs; a folder of that name is passed over.
        if (n == kNomMouvements && e.is_regular_file(ec)) return e.path().string();
    }
    return {};
}

std::string TexteBilanImportAbsences(uint32_t a, uint32_t l) {
    // Zero and one have a whole sentence of their own, and from two on the number is put before
    // the text: a = 3 and l = 0 give "3 ..." and then the sentence for no lateness.
    std::string t = a == 0   ? TraduireCle("TvlImportAbsenceAucuneAbsImportee")
                    : a == 1 ? TraduireCle("TvlImportAbsenceUneAbsImportee")
                             : std::to_string(a) + " " + TraduireCle("TvlImportAbsenceAbsImportees");
    t += "\r\n";
    t += l == 0   ? TraduireCle("TvlImportAbsenceAucunRetImporte")
         : l == 1 ? TraduireCle("TvlImportAbsencedUnRetImporte")
                  : std::to_string(l) + " " + TraduireCle("TvlImportAbsenceRetImportees");
    return t;
}

BilanMouvementsAbsences ImporterMouvementsAbsences(const std::string& dossier) {
    BilanMouvementsAbsences b;
    const std::string chemin = CheminMouvementsAbsences(dossier);
    std::vector<MouvementLu> mouvements;
    std::string erreur;
    if (chemin.empty()) erreur = FormaterTexte(TraduireCle("DBaseImpossibleDOuvrirLeFichier_S"), {kNomMouvements});
    // An empty path has already filled `erreur`, so the reader is not called with it.
    if (!erreur.empty() || !LireMouvements(chemin, mouvements, erreur)) {
        b.Message = TraduireCle("TvlImportAbsenceEchec") + "\r\n" + erreur;
        return b;
    }
    const CalendrierBase calendrier = LireCalendrier();
    const double placesJour = double(PlacesParJourGrille());
    // what each movement does, checked before anything changes
    for (MouvementLu& m : mouvements) {
        if (m.Traite) continue;
        const bool idents = EntierDansMvt(m.Eleve, double(UINT32_MAX)) && EntierDansMvt(m.Professeur, double(UINT32_MAX));
        // Slots count from 1 in the file. With 20 places a day, 1 to 20 is accepted, while 0, 21
        // or an end before the start is refused.
        const bool places = EntierDansMvt(m.Debut, placesJour) && EntierDansMvt(m.Fin, placesJour) && m.Debut >= 1 && m.Fin >= m.Debut;
        if (idents && places && m.Jour > 0) continue;
        m.Refuse = true;
        // The ident message wins when both checks fail; a date of zero or less is reported with
        // the slot message.
        b.Refuses.push_back(FormaterTexte(TraduireCle(idents ? "TvlImportAbsenceMouvementPlacesRefusees_S" : "TvlImportAbsenceMouvementIdentRefuse_S"),
                                          {IdentTexteMvt(m.Ident)}));
    }
    bool echec = false;
    {
        const TCrochetTable crochet;
        // The mark is the point the base returns to if a movement throws. It is set before the
        // first change and is either gone back to or forgotten before the bracket closes.
        MarquerCrochetBase();
        try {
            for (const MouvementLu& m : mouvements) {
                if (m.Traite || m.Refuse) continue;
                uint32_t premiere = 0;
                if (!EssayerConvertirDateEnPlace(m.Jour, premiere)) continue;
                // The file's slots start at 1, hence the -1: if the day's first place is 300,
                // slots 3 to 5 become places 302 to 304.
                const uint32_t debut = premiere + uint32_t(m.Debut) - 1, fin = premiere + uint32_t(m.Fin) - 1;
                const bool dansAnnee = m.Jour >= calendrier.PremierJour && m.Jour <= calendrier.DernierJour;
                // Outside the school year, or without a pupil ident, the pupil stays 0: no absence
                // or lateness is made, but the roll call below is still attempted.
                const uint32_t eleve = dansAnnee && m.Eleve >= 1 ? EleveHandleParIdent(uint32_t(m.Eleve)) : 0;
                if (eleve != 0 && m.Type == "A" && AbsenceDuMouvement(eleve, debut, fin)) ++b.Absences;
                // one lateness per pupil and place: the table refuses a second
                if (eleve != 0 && m.Type == "R" && RetardCreer(eleve, debut, 0, 0, "", 0)) ++b.Retards;
                AppelDuMouvement(uint32_t(m.Professeur), debut);
            }
        } catch (const std::exception& x) {
            echec = true;
            erreur = x.what();
        }
        if (echec) RevenirAuCrochetBaseMarque();
        else OublierCrochetBaseMarque();
    }
    if (echec) {
        // The rollback took back what had been counted so far, so the counts go back to zero with
        // it.
        b.Absences = b.Retards = 0;
        b.Message = TraduireCle("TvlImportAbsenceEchec") + "\r\n" + erreur;
        return b;
    }
    b.Reussi = true;
    b.Message = TexteBilanImportAbsences(b.Absences, b.Retards);
    for (const std::string& r : b.Refuses) b.Message += "\r\n" + r;
    // The base already holds the change here, so a failed write-back sets a flag and adds a line
    // while Reussi stays true. Importing the unmarked file again finds the absences covered and
    // the latenesses refused.
    if (!ReecrireMouvements(chemin, mouvements)) {
        b.ReecritureEchouee = true;
        b.Message += "\r\n" + FormaterTexte(TraduireCle("TvlImportAbsenceReecritureEchouee_S"), {kNomMouvements});
    }
    return b;
}

} // namespace tvl
