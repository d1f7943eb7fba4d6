// The text each exported field writes for the record of the line: subjects, teachers, classes,
// groups, pupils, services, guardians, internship masters, companies, staff and inspectors, time
// sequences and the school-life events. Records are read as values by their numbers; the rules that
// work on a current record run with it made current for their time only.
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "foundation/DateHeure.h"
#include "imports/exports/ParcoursExport.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "imports/texte/VclImportExport.h"
#include "objectdb/Traduction.h"
#include "people/pupils/ColonnesEleve.h"
#include "tables/NumerosTables.h"
#include "tables/emploidutemps/TextesCahierDeTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlZone.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/notes/TextesClasses.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

namespace {

using LecteurValeurExport = std::string (*)(uint32_t numero);

// One exported column: the field name as the catalogue spells it and the reader that turns a
// record number into that column's text. TraiterValeurExport calls Lire with the number of the
// line's record, so a reader holds no state of its own. What a number alone can't tell, such as
// the guardian of the line or the row of a service, is taken from ParcoursExport().
struct ValeurExport {
    const char* Nom;
    LecteurValeurExport Lire;
};

std::string TexteIdentExport(uint32_t ident) { return std::to_string(ident); }

// The readers go through this, and get a copy of the record or an empty optional. A reader that
// follows a link tests each step and falls back to empty text, so a broken link costs one empty
// cell and the line keeps its other columns.
template <class R>
std::optional<R> LireExport(uint32_t numero) { return LireEnregistrement<R>(numero); }

// The argument is the number of a civility record held by a person's record, not text. Teachers,
// guardians, internship masters and staff share it, so a change to what it writes shows in the
// columns of several kinds.
std::string CiviliteExport(uint32_t civilite) {
    const auto c = LireExport<Civilite>(civilite);
    return c ? c->Libelle.Texte() : std::string();
}
std::string NomPaysExport(uint32_t pays) {
    const auto p = LireExport<Pays>(pays);
    return p ? p->Nom.Texte() : std::string();
}
// Civility (when any), name and first name (when any), single spaces between.
std::string ProfesseurAvecCiviliteExport(uint32_t professeur) {
    // The text grows through ajouter, which puts a space only when something is already there and
    // skips empty parts. With no civility, name NOM and first name Prenom the result is "NOM
    // Prenom", without a leading space. ServiceProfesseur differs on that point: it keeps the
    // space.
    const auto p = LireExport<Professeur>(professeur);
    if (!p) return {};
    std::string t = CiviliteExport(p->Civilite);
    auto ajouter = [&](const std::string& s) {
        if (s.empty()) return;
        if (!t.empty()) t += ' ';
        t += s;
    };
    ajouter(p->Nom.Texte());
    ajouter(p->Prenom.Texte());
    return t;
}
// Zero or a negative value counts as a date that isn't set and gives an empty cell. Birth dates
// and infirmary visits use this form, while entry and exit dates go through DateAnneeCourteExport.
std::string DateCourteExport(double d) { return d > 0 ? DateEnTexteCourt(d) : std::string(); }
// dd, the date separator, mm, the separator, yy.
std::string DateAnneeCourteExport(double d) {
    if (d <= 0) return {};
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(d, a, m, j);
    char t[16];
    // The year is reduced to two digits and padded: 2009 % 100 is 9, written "09". DecoderDate
    // fills year, month and day in that order, and the arguments here are reversed to write the
    // day first.
    std::snprintf(t, sizeof t, "%02d/%02d/%02d", int(j), int(m), int(a % 100));
    return t;
}

// ---- subjects

std::string MatiereCode(uint32_t n) { auto m = LireExport<Matiere>(n); return m ? m->Code.Texte() : ""; }
std::string MatiereLibelle(uint32_t n) { auto m = LireExport<Matiere>(n); return m ? m->Libelle.Texte() : ""; }
std::string MatiereLibelleLong(uint32_t n) { auto m = LireExport<Matiere>(n); return m ? m->LibelleLong.Texte() : ""; }
// Two steps: the subject's record, then the MetaMatiere it points to. If either can't be read the
// cell is empty. The std::nullopt branch keeps the second read from using a subject that wasn't
// found.
std::string MatiereEquivalence(uint32_t n) {
    const auto m = LireExport<Matiere>(n);
    const auto r = m ? LireExport<MetaMatiere>(m->MetaMatiere) : std::nullopt;
    return r ? r->Libelle.Texte() : "";
}

// ---- teachers

std::optional<InfosProfesseur> InfosDuProfesseurExport(uint32_t n) {
    // Address, phone, e-mail and NUMEN are in a second record that the teacher's record points to,
    // so each of those columns goes through here and reads both records again. No column depends
    // on another having run before it, and the user may choose them in any order.
    const auto p = LireExport<Professeur>(n);
    return p ? LireExport<InfosProfesseur>(p->InfosProfesseur) : std::nullopt;
}
std::string ProfIdent(uint32_t n) { auto p = LireExport<Professeur>(n); return p ? TexteIdentExport(p->Ident) : ""; }
std::string ProfCiv(uint32_t n) { auto p = LireExport<Professeur>(n); return p ? CiviliteExport(p->Civilite) : ""; }
std::string ProfNom(uint32_t n) { auto p = LireExport<Professeur>(n); return p ? p->Nom.Texte() : ""; }
std::string ProfPrenom(uint32_t n) { auto p = LireExport<Professeur>(n); return p ? p->Prenom.Texte() : ""; }
std::string ProfEMail(uint32_t n) { auto i = InfosDuProfesseurExport(n); return i ? i->Emails[0].Adresse.Texte() : ""; }
// The reader works on the current teacher, so the record is made current for the time of the
// lambda and the text is copied out before the cursor goes back. TraiterValeurExport recognises
// this column by the address of this very function in order to mask it: put a wrapper in
// kValeursProfesseurs and the mask no longer applies.
std::string ProfMotDePasse(uint32_t n) {
    std::string t;
    SurEnregistrement(UniteProfesseurs(), n, [&] { t = LireMotDePasseAfficheProfesseurCourant(); });
    return t;
}
template <int K>
std::string ProfAdresse(uint32_t n) {
    const auto i = InfosDuProfesseurExport(n);
    if (!i) return {};
    // The four address lines are separate members, not an array, so this small table of pointers
    // lets the template rank choose one. K must stay in 0 to 3, which the four entries of
    // kValeursProfesseurs respect.
    const ShortString<32>* a[] = {&i->Adresse1, &i->Adresse2, &i->Adresse3, &i->Adresse4};
    return a[K]->Texte();
}
std::string ProfVille(uint32_t n) { auto i = InfosDuProfesseurExport(n); return i ? i->Ville.Texte() : ""; }
std::string ProfCodePostal(uint32_t n) { auto i = InfosDuProfesseurExport(n); return i ? i->CodePostal.Texte() : ""; }
std::string ProfTelFixe(uint32_t n) { auto i = InfosDuProfesseurExport(n); return i ? i->TelFixe.Texte() : ""; }
std::string ProfTelPort(uint32_t n) { auto i = InfosDuProfesseurExport(n); return i ? i->TelPortable.Texte() : ""; }
std::string ProfNumen(uint32_t n) { auto i = InfosDuProfesseurExport(n); return i ? i->Numen.Texte() : ""; }
std::string ProfDiscipline(uint32_t n) {
    const auto p = LireExport<Professeur>(n);
    const auto d = p ? LireExport<Discipline>(p->Discipline) : std::nullopt;
    return d ? d->Libelle.Texte() : "";
}

// ---- classes

std::string ClasseIdent(uint32_t n) { auto c = LireExport<Classe>(n); return c ? TexteIdentExport(c->Ident) : ""; }
std::string ClasseNom(uint32_t n) { auto c = LireExport<Classe>(n); return c ? c->Nom.Texte() : ""; }
// Serves both classes and groups. The counts are looked up by record number in the run's
// Effectifs, so that map has to be filled for the kind being exported before the first line. A
// number missing from the map gives an empty cell, whereas a counted zero gives "0".
std::string EffectifExport(uint32_t n) {
    const auto& e = ParcoursExport().Effectifs;
    const auto i = e.find(n);
    return i == e.end() ? std::string() : std::to_string(i->second);
}
std::string ClasseNiveau(uint32_t n) {
    const auto c = LireExport<Classe>(n);
    const auto v = c ? LireExport<Niveau>(c->Niveau) : std::nullopt;
    return v ? v->Nom.Texte() : "";
}
std::string ClasseNotation(uint32_t n) {
    // The texts are indexed by GenreNotation, in this order, and written as they stand rather than
    // translated. The bound below must follow the length of the array: five texts, so 4 is the
    // last valid value, and a higher one gives an empty cell.
    static const char* const kNotations[] = {"Aucun", "Trimestrielle", "Semestrielle", "Annuelle", "Multiple"};
    const auto c = LireExport<Classe>(n);
    return c && c->GenreNotation <= 4 ? kNotations[c->GenreNotation] : "";
}
std::string ClasseProfPrincipal(uint32_t n) { auto c = LireExport<Classe>(n); return c ? ProfesseurAvecCiviliteExport(c->ProfPrincipal) : ""; }
std::string ClasseProfPrincipal2(uint32_t n) { auto c = LireExport<Classe>(n); return c ? ProfesseurAvecCiviliteExport(c->ProfPrincipal2) : ""; }

std::string ClasseMaquetteReleve(uint32_t n) {
    const auto c = LireExport<Classe>(n);
    const auto m = c ? LireExport<MaquetteReleve>(c->MaquetteReleve) : std::nullopt;
    return m ? m->Nom.Texte() : "";
}

// The class's report-card template for the period of the averages shown; without one, the first
// template by name.
std::string ClasseBulletin(uint32_t n) {
    uint32_t maquette = 0;
    // A period number of zero means no single period is shown. The class is then not asked for its
    // template, and the choice falls directly to the first one by name.
    const uint32_t periode = AffichagePeriodes.Selection.Periode;
    // The lookup works on the current class, hence the switch. It leaves the template's number in
    // maquette, which stays 0 if the class can't be made current.
    if (periode) SurEnregistrement(UniteClasses(), n, [&] { maquette = RecupererBulletinPeriodeClasse(periode); });
    std::optional<Bulletin> b = maquette ? LireExport<Bulletin>(maquette) : std::nullopt;
    // The test is on the record read, not on the number, so the fallback also covers a class whose
    // template number no longer leads to a record. Without templates the list is empty, front() is
    // not reached and the cell is empty.
    if (!b) {
        const std::vector<uint32_t> maquettes = NumerosDansIndex(UniteBulletins(), 2);
        if (!maquettes.empty()) b = LireExport<Bulletin>(maquettes.front());
    }
    return b ? b->Nom.Texte() : "";
}
// The council date of the period of the averages shown, when the class follows that period's
// scheme and the date is set; empty over the year.
std::string ClasseDateConseil(uint32_t n) {
    std::string t;
    // The date text is produced with the class current. When the conditions for a date are not
    // met, t keeps its initial empty value and the cell is blank.
    SurEnregistrement(UniteClasses(), n, [&] { LireDateConseilClasseCourante(AffichagePeriodes.Selection, t); });
    return t;
}

// ---- groups

std::string GroupeIdent(uint32_t n) { auto g = LireExport<Groupe>(n); return g ? TexteIdentExport(g->Ident) : ""; }
std::string GroupeNom(uint32_t n) { auto g = LireExport<Groupe>(n); return g ? g->Nom.Texte() : ""; }
// The group holds no class of its own here: its classes are deduced from its pupils over the
// school year. The outer loop runs over the classes by name and the search runs in the group's
// list, so the order comes from the names and a class is written once even if many pupils share
// it. Two classes 6A and 6B give "6A/6B"; a group without pupils gives empty text.
std::string GroupeClasse(uint32_t n) {
    double debut = 0, fin = 0;
    AnneeScolaireEleves(debut, fin);
    const std::vector<uint32_t> classes = ClassesDesElevesDuGroupe(n, debut, fin);
    std::string t;
    // in the classes' name order
    for (uint32_t c : ClassesParNom())
        if (std::find(classes.begin(), classes.end(), c) != classes.end()) t += (t.empty() ? "" : "/") + ClasseNom(c);
    return t;
}
std::string GroupeNotation(uint32_t n) {
    const auto g = LireExport<Groupe>(n);
    std::string t;
    if (g) RecupererLibelleGenrePeriodes(g->GenrePeriodes, t);
    return t;
}

// ---- pupils

std::optional<Eleve> EleveExport(uint32_t n) { return LireExport<Eleve>(n); }
// A reader of the pupils list run with the pupil current, where the list writes what the export does.
template <void (*Lecteur)(std::string&)>
std::string SurEleveExport(uint32_t n) {
    // The columns shared with the pupils list reuse its readers, which take the pupil from the
    // cursor. The reader is a template argument, so each instance is a plain function that fits
    // ValeurExport::Lire. If the pupil can't be made current, t stays empty.
    std::string t;
    SurEnregistrement(UniteEleves(), n, [&] { Lecteur(t); });
    return t;
}
std::string EleveNom(uint32_t n) { auto e = EleveExport(n); return e ? e->Nom.Texte() : ""; }
std::string ElevePrenom(uint32_t n) { auto e = EleveExport(n); return e ? e->Prenom.Texte() : ""; }
std::string ElevePrenom2(uint32_t n) { auto e = EleveExport(n); return e ? e->Prenom2.Texte() : ""; }
std::string ElevePrenom3(uint32_t n) { auto e = EleveExport(n); return e ? e->Prenom3.Texte() : ""; }
std::string EleveNaissance(uint32_t n) { auto e = EleveExport(n); return e ? DateCourteExport(e->DateNaissance) : ""; }
// The stored flag has two values only: set gives "F", clear gives "G". An empty cell means that
// the record couldn't be read, not that the information is unknown.
std::string EleveSexe(uint32_t n) { auto e = EleveExport(n); return e ? (e->Sexe ? "F" : "G") : ""; }
// Of age by the rule the pupils list and file use (the 18th birthday reached).
std::string EleveMajeur(uint32_t n) {
    // The age is judged against Maintenant(), the moment of the export, so the same pupil can
    // change from one run to the next. The word written is a translated one, unlike the fixed
    // letters of EleveSexe.
    const auto e = EleveExport(n);
    if (!e) return {};
    return TraduireCle(EleveEstMajeur(e->DateNaissance, Maintenant()) ? "TvlConstMajeur" : "TvlConstMineur");
}
std::string EleveLieu(uint32_t n) {
    const auto e = EleveExport(n);
    const auto l = e ? LireExport<Lieu>(e->LieuNaissance) : std::nullopt;
    return l ? l->Libelle.Texte() : "";
}
std::string EleveNation(uint32_t n) {
    const auto e = EleveExport(n);
    const auto p = e ? LireExport<Pays>(e->Nationalite) : std::nullopt;
    return p ? p->Nationalite.Texte() : "";
}
std::string EleveNoNation(uint32_t n) { auto e = EleveExport(n); return e ? e->NumeroNational.Texte() : ""; }
// Zero stands for a number that was not entered and gives an empty cell rather than "0".
std::string EleveNumeroGEP(uint32_t n) { auto e = EleveExport(n); return e && e->NumeroGEP != 0 ? std::to_string(e->NumeroGEP) : ""; }
// The class is sought over the whole school year, not on today's date, so a pupil between two
// classes can still have one here. The guidance kind uses this same reader for its class column,
// while its level column goes by today's class (NiveauDuJourOrientation).
std::string EleveClasse(uint32_t n) {
    double debut = 0, fin = 0;
    AnneeScolaireEleves(debut, fin);
    std::string t;
    SurEnregistrement(UniteEleves(), n, [&] { LireClasseEleveCourantEntreDates(t, debut, fin); });
    return t;
}
std::string EleveGroupes(uint32_t n) {
    double debut = 0, fin = 0;
    AnneeScolaireEleves(debut, fin);
    std::vector<uint32_t> groupes;
    // Only the group numbers are collected while the pupil is current. The names are read
    // afterwards by number, so the walk over the groups isn't disturbed by other reads and the
    // cursor is held for a short time.
    SurEnregistrement(UniteEleves(), n, [&] {
        groupes = NumerosDuParcours(UniteGroupes(), [&](auto rappel, void* d) { return EleveParcourirGroupes(rappel, d, true, debut, fin); });
    });
    std::string t;
    for (size_t k = 0; k < groupes.size(); ++k) {
        // The separator comes from the run's state, a space by default. Three groups G1, G2 and G3
        // with ',' give "G1,G2,G3"; the k test keeps it from appearing before the first name.
        if (k) t += ParcoursExport().SeparateurGroupe;
        t += GroupeNom(groupes[k]);
    }
    return t;
}
std::string EleveDateEntree(uint32_t n) { auto e = EleveExport(n); return e ? DateAnneeCourteExport(e->DateEntree) : ""; }
std::string EleveDateSortie(uint32_t n) { auto e = EleveExport(n); return e ? DateAnneeCourteExport(e->DateSortie) : ""; }
// Fixed letters "O" and "N". The settled columns of the school-life kinds go through RegleExport
// instead, which writes translated ones.
std::string EleveRedoubl(uint32_t n) { auto e = EleveExport(n); return e ? (e->AnneeCourante.Redoublant ? "O" : "N") : ""; }
// Gives LireRegimeEleveCourant the one-argument shape that SurEleveExport expects, with both
// options off. It relies on the pupil being current, so it must be reached through SurEleveExport
// as in kValeursEleves.
void LireQualiteEleveExport(std::string& t) { LireRegimeEleveCourant(false, false, t); }
template <int K>
std::string EleveAdresse(uint32_t n) { auto e = EleveExport(n); return e ? e->Adresse[K].Texte() : ""; }
std::string EleveCodePostal(uint32_t n) { auto e = EleveExport(n); return e ? e->CodePostal.Texte() : ""; }
std::string EleveVille(uint32_t n) { auto e = EleveExport(n); return e ? e->Ville.Texte() : ""; }
std::string ElevePays(uint32_t n) { auto e = EleveExport(n); return e ? NomPaysExport(e->Pays) : ""; }
std::string EleveEmail(uint32_t n) { auto e = EleveExport(n); return e ? e->Email.Texte() : ""; }
std::string EleveTelPort(uint32_t n) { auto e = EleveExport(n); return e ? e->Portable.Texte() : ""; }
// Unlike the other pupil readers this one has no empty result: a pupil who can't be made current
// leaves the flag false and gives "N".
std::string EleveAFPS(uint32_t n) {
    bool titulaire = false;
    SurEnregistrement(UniteEleves(), n, [&] { titulaire = EleveEstTitulaireAFPS(); });
    return titulaire ? "O" : "N";
}
// The pupil is read as a value to get the number of the internship master, then the master is made
// current, since the name rule works on the master's cursor. The pupils' cursor isn't touched.
// ElevesMDSPrenom follows the same path for the first names.
std::string EleveMDSNom(uint32_t n) {
    const auto e = EleveExport(n);
    std::string t;
    if (e) SurEnregistrement(UniteMaitresDeStage(), e->MaitreStage, [&] { t = RecupererNomMaitreDeStage(); });
    return t;
}
std::string EleveMDSPrenom(uint32_t n) {
    const auto e = EleveExport(n);
    std::string t;
    if (e) SurEnregistrement(UniteMaitresDeStage(), e->MaitreStage, [&] { t = RecupererPrenomsMaitreDeStage(); });
    return t;
}

// Guardian r (0 or 1) of the pupil's guardians record; nothing without one.
std::optional<BlocResponsable> ResponsableEleveExport(uint32_t n, int r) {
    // One guardians record holds both blocks, and the pupil's record points to it. r is not
    // checked and must be 0 or 1; the RespXxx readers receive it as a template argument, so a
    // pupil line can carry both guardians side by side, in the Resp1 and Resp2 columns.
    const auto e = EleveExport(n);
    const auto g = e ? LireExport<Responsables>(e->Responsables) : std::nullopt;
    if (!g) return std::nullopt;
    return g->R[r];
}
template <int R> std::string RespCivil(uint32_t n) { auto b = ResponsableEleveExport(n, R); return b ? CiviliteExport(b->Civilite) : ""; }
template <int R> std::string RespNom(uint32_t n) { auto b = ResponsableEleveExport(n, R); return b ? b->Nom.Texte() : ""; }
template <int R> std::string RespPrenom(uint32_t n) { auto b = ResponsableEleveExport(n, R); return b ? b->Prenoms.Texte() : ""; }
template <int R> std::string RespAdr1(uint32_t n) { auto b = ResponsableEleveExport(n, R); return b ? b->Adresse1.Texte() : ""; }
template <int R> std::string RespAdr2(uint32_t n) { auto b = ResponsableEleveExport(n, R); return b ? b->Adresse2.Texte() : ""; }
template <int R> std::string RespAdr3(uint32_t n) { auto b = ResponsableEleveExport(n, R); return b ? b->Adresse3.Texte() : ""; }
template <int R> std::string RespAdr4(uint32_t n) { auto b = ResponsableEleveExport(n, R); return b ? b->Adresse4.Texte() : ""; }
template <int R> std::string RespCP(uint32_t n) { auto b = ResponsableEleveExport(n, R); return b ? b->CodePostal.Texte() : ""; }
template <int R> std::string RespVille(uint32_t n) { auto b = ResponsableEleveExport(n, R); return b ? b->Ville.Texte() : ""; }
template <int R> std::string RespPays(uint32_t n) { auto b = ResponsableEleveExport(n, R); return b ? NomPaysExport(b->Pays) : ""; }
template <int R> std::string RespEmail(uint32_t n) { auto b = ResponsableEleveExport(n, R); return b ? b->Email.Texte() : ""; }
template <int R> std::string RespTelF(uint32_t n) { auto b = ResponsableEleveExport(n, R); return b ? b->TelFixe.Texte() : ""; }
template <int R> std::string RespTelP(uint32_t n) { auto b = ResponsableEleveExport(n, R); return b ? b->TelPortable.Texte() : ""; }
template <int R> std::string RespTelB(uint32_t n) { auto b = ResponsableEleveExport(n, R); return b ? b->TelBureau.Texte() : ""; }

// Contact k (1 to 3) of the pupil: 0 name, 1 personal number, 2 work number.
template <int K, int Q>
std::string EleveContact(uint32_t n) {
    std::string t;
    SurEnregistrement(UniteEleves(), n, [&] {
        // The search moves the contacts' cursor, and the contact is a reference to the record
        // under it. The text is therefore copied into t before anything can move the cursor again.
        // A contact that isn't found leaves t empty.
        auto lire = [&] {
            if (!ChercherTelephoneEleve(K)) return;
            const TelephoneEleve& c = TelephoneCourant();
            t = Q == 0 ? c.Nom.Texte() : Q == 1 ? c.Domicile.Texte() : c.Bureau.Texte();
        };
        // the contacts' cursor put back when it stood on a record
        if (!SurEnregistrement(UniteTelephones(), NumeroCourant(UniteTelephones()), lire)) lire();
    });
    return t;
}

// ---- guardians: the line's guardian of its guardians record

std::optional<BlocResponsable> ResponsableDeLaLigne(uint32_t n) {
    // Here the line's number is that of the guardians record, not of a pupil. The same number can
    // come twice in the walk, once for each guardian, and ResponsableCourant tells the two lines
    // apart.
    const auto g = LireExport<Responsables>(n);
    if (!g) return std::nullopt;
    // The mask keeps the index in 0 to 1 whatever the state holds, so the read stays inside the
    // record's two blocks.
    return g->R[ParcoursExport().ResponsableCourant & 1];
}
std::string RespLigneCivilite(uint32_t n) { auto b = ResponsableDeLaLigne(n); return b ? CiviliteExport(b->Civilite) : ""; }
std::string RespLigneNom(uint32_t n) { auto b = ResponsableDeLaLigne(n); return b ? b->Nom.Texte() : ""; }
std::string RespLignePrenoms(uint32_t n) { auto b = ResponsableDeLaLigne(n); return b ? b->Prenoms.Texte() : ""; }
std::string RespLigneAdr1(uint32_t n) { auto b = ResponsableDeLaLigne(n); return b ? b->Adresse1.Texte() : ""; }
std::string RespLigneAdr2(uint32_t n) { auto b = ResponsableDeLaLigne(n); return b ? b->Adresse2.Texte() : ""; }
std::string RespLigneAdr3(uint32_t n) { auto b = ResponsableDeLaLigne(n); return b ? b->Adresse3.Texte() : ""; }
std::string RespLigneAdr4(uint32_t n) { auto b = ResponsableDeLaLigne(n); return b ? b->Adresse4.Texte() : ""; }
std::string RespLigneCP(uint32_t n) { auto b = ResponsableDeLaLigne(n); return b ? b->CodePostal.Texte() : ""; }
std::string RespLigneVille(uint32_t n) { auto b = ResponsableDeLaLigne(n); return b ? b->Ville.Texte() : ""; }
std::string RespLignePays(uint32_t n) { auto b = ResponsableDeLaLigne(n); return b ? NomPaysExport(b->Pays) : ""; }
std::string RespLigneEmail(uint32_t n) { auto b = ResponsableDeLaLigne(n); return b ? b->Email.Texte() : ""; }
std::string RespLigneFixe(uint32_t n) { auto b = ResponsableDeLaLigne(n); return b ? b->TelFixe.Texte() : ""; }
std::string RespLignePortable(uint32_t n) { auto b = ResponsableDeLaLigne(n); return b ? b->TelPortable.Texte() : ""; }
std::string RespLigneBureau(uint32_t n) { auto b = ResponsableDeLaLigne(n); return b ? b->TelBureau.Texte() : ""; }

// ---- services: the line's row of the services list

const LigneService* LigneServiceExport() {
    // Services are found by the line's rank, not by its number: one service can give several rows,
    // so the number would not be enough. That is why the service readers leave their parameter
    // unnamed. Rang must move in step with Numeros. The pointer aims into LignesServices and holds
    // only until that vector changes; past the end it is null and the readers give empty text.
    const EtatParcoursExport& e = ParcoursExport();
    return e.Rang < e.LignesServices.size() ? &e.LignesServices[e.Rang] : nullptr;
}
std::string ServiceMatiere(uint32_t) { auto l = LigneServiceExport(); return l ? MatiereLibelle(l->Matiere) : ""; }
std::string ServiceSousMatiere(uint32_t) {
    const auto* l = LigneServiceExport();
    // The sub-subject is read only for a row that stands for a sub-service. On another row the
    // cell stays empty, even if SousMatiere holds a number.
    const auto s = l && l->SousService ? LireExport<SousMatiere>(l->SousMatiere) : std::nullopt;
    return s ? s->Libelle.Texte() : "";
}
// A row may carry a class, a group or both, and each has its own column. Zero in Classe means that
// the row has none, and no class is looked up.
std::string ServiceClasse(uint32_t) { auto l = LigneServiceExport(); return l && l->Classe ? ClasseNom(l->Classe) : ""; }
std::string ServiceGroupe(uint32_t) {
    const auto* l = LigneServiceExport();
    const auto g = l && l->Groupe ? LireExport<Groupe>(l->Groupe) : std::nullopt;
    return g ? g->Nom.Texte() : "";
}
// Civility and a space (at most 21), the name (51), a space (52), the first name (68): a teacher
// without civility starts with a space.
std::string ServiceProfesseur(uint32_t) {
    const auto* l = LigneServiceExport();
    const auto p = l && l->Professeur ? LireExport<Professeur>(l->Professeur) : std::nullopt;
    if (!p) return {};
    // The limits are running lengths of the whole text, not widths of each part. With civility
    // "M." and a name of 10 characters, the text is 3, then 13, then 14 with the space, which
    // leaves 54 characters for the first name. With a name of 60 characters, it is cut at 51 and
    // the first name keeps 16.
    auto borner = [](std::string& t, size_t n) { if (t.size() > n) t.resize(n); };
    std::string t = CiviliteExport(p->Civilite) + " ";
    borner(t, 21);
    t += p->Nom.Texte();
    borner(t, 51);
    t += ' ';
    borner(t, 52);
    t += p->Prenom.Texte();
    borner(t, 68);
    return t;
}
std::string ServiceFacultatif(uint32_t) { auto l = LigneServiceExport(); return l ? (l->Facultatif ? "OUI" : "NON") : ""; }
// As the services list shows the row's tests.
std::string ServiceNombreDevoirs(uint32_t) {
    const auto* l = LigneServiceExport();
    if (!l || l->NombreDevoirsService <= 0) return {};
    // Written as the row's count over the service's count. A row with 3 tests out of 5 gives
    // "3/5", and a negative count gives "xx/5". The test above has already left the cell empty
    // when the service has no tests, so "0/0" is not written.
    return (l->NombreDevoirs < 0 ? std::string("xx") : std::to_string(l->NombreDevoirs)) + "/" + std::to_string(l->NombreDevoirsService);
}
// The coefficient of the row as the services list keeps it: a main row, or a row whose service
// carries none of its own, gives the second coefficient ("#" when its classes differ) and two
// spaces; an own coefficient that differs between the periods of the selection gives "\xB9".
std::string ServiceCoefficient(uint32_t) {
    const auto* l = LigneServiceExport();
    if (!l) return {};
    // The coefficients are worked out for the periods in SelectionServices, which must be the
    // selection the rows were listed for. Otherwise, the file and the services list would
    // disagree.
    const CoefficientsLigneService c = LireCoefficientsLigneService(*l, ParcoursExport().SelectionServices);
    if (!c.AvecCoefficient) return {};
    // The order of the tests matters: a main row takes the second coefficient even when its own is
    // marked as undetermined. When there is no second one the result is the two spaces alone,
    // which is not the same as the empty text given for a row without a coefficient.
    if (c.LignePrincipale || !c.SurLeService) {
        const std::string second = !c.SecondExiste ? "" : c.SecondIndetermine ? "#" : MoyenneEnTexte(c.Second, false);
        return second + "  ";
    }
    if (c.Indetermine) return "\xB9";
    return MoyenneEnTexte(c.Coefficient, false);
}


// ---- marks: each field writes on its own line of the service's block only

void MarquerNotesJointes(TVyxFichierImportExport& composant) {
    // Tells the component that the text already holds several joined cells, so that it isn't taken
    // for the value of one column. The cast leaves a component of another type untouched.
    if (auto* e = dynamic_cast<TVyxFichierExport*>(&composant)) e->ValeurJointe = true;
}

// Clears garder and writes nothing, on every line of the block. Three entries of kTraitementsNotes
// share it, and ChampNotesExporte uses its address to recognise them, so it must not be given to a
// field that does write.
void NoteJamaisEcrite(TVyxFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string&, bool& garder) {
    garder = false;
}

// Takes the text by value, so that calls can be nested to cap a prefix first and then the whole.
// The length is counted in bytes.
std::string BornerNotesExport(std::string t, size_t n) {
    if (t.size() > n) t.resize(n);
    return t;
}

// The text of cell k of a service's heading line, 1 to 6, which are the ranks given to
// NoteLigneService. It reads the same row as the services export but words it in its own way, so a
// change to a ServiceXxx reader does not carry over, except for the coefficient.
std::string TexteServiceNotes(int k) {
    const LigneService* l = LigneServiceExport();
    if (!l) return {};
    switch (k) {
    case 1: {
        std::string t = MatiereLibelle(l->Matiere);
        const auto sm = l->SousService ? LireExport<SousMatiere>(l->SousMatiere) : std::nullopt;
        // The subject and " : " are cut at 33, then the whole at 53. A subject of 10 characters
        // takes 13 and leaves 40 for the sub-subject; a subject of 35 takes all 33 and leaves 20.
        // A subject without a sub-subject isn't cut.
        if (sm) t = BornerNotesExport(BornerNotesExport(t + " : ", 33) + sm->Libelle.Texte(), 53);
        return t;
    }
    case 2: {
        std::string t = l->Classe ? ClasseNom(l->Classe) : "";
        const auto g = l->Groupe ? LireExport<Groupe>(l->Groupe) : std::nullopt;
        // The sign goes in only when both sides exist: class 6A with group G1 gives "6A > G1",
        // while either one alone is written without it.
        if (l->Classe && g) t += " > ";
        if (g) t += g->Nom.Texte();
        return t;
    }
    case 3: {
        const auto p = l->Professeur ? LireExport<Professeur>(l->Professeur) : std::nullopt;
        if (!p) return {};
        // The civility and its space are cut at 21 and the name brings the whole to 51 at most.
        // The first name isn't written here, unlike in ServiceProfesseur.
        return BornerNotesExport(BornerNotesExport(CiviliteExport(p->Civilite) + " ", 21) + p->Nom.Texte(), 51);
    }
    case 4: return l->Facultatif ? "Facultatif" : "Obligatoire";
    // A negative count for the row falls back to the service's count, so a number is written here
    // where ServiceNombreDevoirs shows "xx".
    case 5: return std::to_string(l->NombreDevoirs >= 0 ? l->NombreDevoirs : l->NombreDevoirsService);
    default: return ServiceCoefficient(0);
    }
}

template <int K>
void NoteLigneService(TVyxFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool& continuer, std::string& texte, bool& garder) {
    EtatParcoursExport& e = ParcoursExport();
    // State 0 is the heading line of a service. On the other lines of the block the field
    // withdraws by clearing garder and leaves the text alone, so one set of columns can serve
    // lines of different shapes.
    if (e.LigneBloc != 0) {
        garder = false;
        return;
    }
    texte = TexteServiceNotes(K);
    // The sixth cell closes the heading: it clears continuer and moves the block to state 1 in the
    // same step. If the fields after it still ran on this line, NoteLigneDevoirs<1> would find its
    // own state and write the dates beside the heading.
    if (K == 6) {
        continuer = false;
        e.LigneBloc = 1;
    }
}

// The empty cells that put the tests under the pupils' marks, then one cell of 8 per value.
void JoindreCellulesNotes(TVyxFichierImportExport& composant, const std::vector<std::string>& cellules, std::string& texte) {
    const auto* c = dynamic_cast<const TVyxFichierExport*>(&composant);
    std::vector<std::string> valeurs;
    std::vector<int32_t> largeurs;
    // These are ranks counted from 1 in kTraitementsNotes: pupil name, first name, raw average and
    // weighted average. ChampNotesExporte takes the same numbers, so the order of that table and
    // this list must change together.
    const int32_t tete[] = {13, 14, 15, 16};
    for (int32_t i : tete)
        if (c && ChampNotesExporte(*c, i)) {
            // An empty cell is added only for a pupil column that is really exported, with that
            // column's width. With the name, the raw average and three tests, the widths are 32,
            // 8, 8, 8, 8, and the first test falls under the third column, as on the pupil lines.
            valeurs.emplace_back();
            largeurs.push_back(i <= 14 ? 32 : 8);
        }
    for (const std::string& v : cellules) {
        valeurs.push_back(v);
        largeurs.push_back(8);
    }
    texte.clear();
    // The joining is left to the component, which receives one width per value. The two vectors
    // must keep the same length, which is why they are filled in pairs.
    composant.JoindreValeurs(valeurs, largeurs, texte);
    MarquerNotesJointes(composant);
}

std::string DateDevoirNotes(const Devoir& d) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(d.Date, a, m, j);
    char t[16];
    // Day then month, with the date separator of the settings and no year. The 8th of October
    // gives "08/10" when the separator is '/'.
    std::snprintf(t, sizeof t, "%02d%c%02d", int(j), Reglages().SeparateurDate, int(m));
    return t;
}
std::string CoefficientDevoirNotes(const Devoir& d) {
    std::string t = ReelEnTexte(NoteEnReel(d.Coefficient));
    // ReelEnTexte's point is replaced by the decimal separator of the settings: 1.5 becomes "1,5"
    // when that separator is a comma.
    std::replace(t.begin(), t.end(), '.', Reglages().SeparateurDecimal);
    return t;
}

// Ligne 1 the dates, 2 the coefficients, 3 the optional flags.
template <int L>
void NoteLigneDevoirs(TVyxFichierImportExport& composant, int32_t, int32_t&, int32_t, int32_t, bool& continuer, std::string& texte,
                      bool& garder) {
    EtatParcoursExport& e = ParcoursExport();
    // The state must equal the line this instance writes, so of the three test fields just one
    // answers on a given line, and the other two withdraw without touching the state.
    if (e.LigneBloc != L) {
        garder = false;
        return;
    }
    std::vector<std::string> cellules;
    for (uint32_t n : e.DevoirsService) {
        const auto d = LireExport<Devoir>(n);
        // A test that can't be read still gets an empty cell. Skipping it would shift the tests
        // after it to the left and put them over another test's marks.
        if (!d) cellules.emplace_back();
        else if (L == 1) cellules.push_back(DateDevoirNotes(*d));
        else if (L == 2) cellules.push_back(CoefficientDevoirNotes(*d));
        else cellules.push_back(d->Facultatif ? "Facultatif" : "Obligatoire");
    }
    JoindreCellulesNotes(composant, cellules, texte);
    continuer = false;
    // Moves on by one line: 1 to 2, 2 to 3, then 3 to 4, where the pupils begin. The cells are
    // written even when the service has no tests, so the state goes forward in that case too.
    e.LigneBloc = L + 1;
}

// Answers on the pupil lines, states 4 and 5, and takes the pupil of the line from RangEleve. It
// stores the number in EleveCourant, which the first name, average and mark fields of the line
// read without setting it. It does not advance RangEleve.
void NoteNomEleve(TVyxFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& texte, bool& garder) {
    EtatParcoursExport& e = ParcoursExport();
    if (e.LigneBloc <= 3) {
        garder = false;
        return;
    }
    // Past the end of the list, or for a service without pupils, the number is 0. The fields that
    // follow then write blanks instead of reading a pupil.
    e.EleveCourant = e.RangEleve < e.ElevesService.size() ? e.ElevesService[e.RangEleve] : 0;
    texte = e.EleveCourant ? EleveNom(e.EleveCourant) : "";
    e.LigneBloc = 5;
}

// The state is only read here. The pupil is the one NoteNomEleve left in EleveCourant, so this
// field has no rank of its own to keep up to date.
void NotePrenomEleve(TVyxFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& texte, bool& garder) {
    const EtatParcoursExport& e = ParcoursExport();
    if (e.LigneBloc <= 3) {
        garder = false;
        return;
    }
    texte = e.EleveCourant ? ElevePrenom(e.EleveCourant) : "";
}

// K 0 the raw average, 1 the weighted one, in the period of the averages or over the year.
template <int K>
void NoteMoyenneEleve(TVyxFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& texte, bool& garder) {
    const EtatParcoursExport& e = ParcoursExport();
    if (e.LigneBloc <= 3) {
        garder = false;
        return;
    }
    const LigneService* l = LigneServiceExport();
    // The text is left as received and the line is kept: a missing row or pupil gives no average
    // but does not remove the column.
    if (!l || !e.EleveCourant) return;
    // The three values start out as "no value", so a pupil who can't be made current ends with
    // that marker in the text conversion and not with an average of zero.
    TNote brute = kNoteSansValeur, ponderee = kNoteSansValeur, troisieme = kNoteSansValeur;
    SurEnregistrement(UniteEleves(), e.EleveCourant, [&] {
        // Mode 1 is the average over the year and uses its own calculation; the other modes go
        // through the one for a period. Both work on the current pupil and fill the raw and the
        // weighted value together, and K chooses which one is written. The two columns therefore
        // each run the calculation.
        if (e.ContexteNotes.Mode == 1)
            CalculerMoyennesEleveServiceAnnee(e.ContexteNotes, l->Service, 0, l->Classe, nullptr, brute, ponderee, troisieme);
        else
            CalculerMoyennesEleveService(e.ContexteNotes, l->Service, 0, l->Classe, true, false, brute, ponderee, troisieme);
    });
    texte = NoteEnTexte(K == 0 ? brute : ponderee, false, false);
}

void NoteNotesEleve(TVyxFichierImportExport& composant, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& texte, bool& garder) {
    EtatParcoursExport& e = ParcoursExport();
    if (e.LigneBloc <= 3) {
        garder = false;
        return;
    }
    std::vector<std::string> cellules;
    // the run puts the marks' cursor back at its end
    for (uint32_t n : e.DevoirsService) {
        // The search comes first because it places the marks' cursor, and NoteDEleveCourante reads
        // the record under it. The && order also avoids a search for pupil 0. A pupil without a
        // mark for the test ends with the same "no value" as a mark that has none.
        const TNote note = e.EleveCourant && NotesDEleveChercher(n, e.EleveCourant) ? NoteDEleveCourante().Note : kNoteSansValeur;
        // No mark gives one space rather than an empty cell, and the number of cells stays equal
        // to the number of tests, which keeps the columns lined up with the dates and coefficients
        // above.
        cellules.push_back(note == kNoteSansValeur ? std::string(" ") : NoteEnTexte(note, false, false));
    }
    // the pupil cells only: no leading cells on a pupil line
    texte.clear();
    composant.JoindreValeurs(cellules, std::vector<int32_t>(cellules.size(), 8), texte);
    MarquerNotesJointes(composant);
    // This closes the block. With 28 pupils, rank 27 gives 28 >= 28 and the state returns to 0, so
    // the next line is a service's heading. A service without pupils meets the test on its first
    // pupil line, since 1 >= 0. On the other lines the state stays at 5.
    if (e.RangEleve + 1 >= e.ElevesService.size()) e.LigneBloc = 0;
}

// Marks have their own table because their handlers need the whole signature: they choose whether
// the line keeps them and when it ends, which a ValeurExport reader can't say.
struct TraitementNotesExport {
    const char* Nom;
    TTraitementColonne Traitement;
};
// The position counts here, unlike in the kValeursXxx tables: entry number minus one is the index
// used by ChampNotesExporte, and JoindreCellulesNotes names entries 13 to 16 directly. An entry
// inserted before those would move the empty cells to the wrong columns.
const TraitementNotesExport kTraitementsNotes[] = {
    {"ColNoteEleve0", NoteJamaisEcrite},        {"ColNoteEleve1", NoteLigneService<1>},
    {"ColNoteEleve2", NoteLigneService<2>},     {"ColNoteEleve3", NoteLigneService<3>},
    {"ColNoteEleve4", NoteLigneService<4>},     {"ColNoteEleve5", NoteLigneService<5>},
    {"ColNoteEleve6", NoteLigneService<6>},     {"ColNoteEleve7", NoteJamaisEcrite},
    {"ColNoteEleve8", NoteLigneDevoirs<1>},     {"ColNoteEleve9", NoteLigneDevoirs<2>},
    {"ColNoteEleve10", NoteLigneDevoirs<3>},    {"ColNoteEleve11", NoteJamaisEcrite},
    {"ColNoteNomEleve", NoteNomEleve},          {"ColNotePrenomEleve", NotePrenomEleve},
    {"ColNoteMoyb", NoteMoyenneEleve<0>},       {"ColNoteMoyn", NoteMoyenneEleve<1>},
    {"ColNoteNotes", NoteNotesEleve},
};

// ---- internship masters and companies

std::string MaitreCiv(uint32_t n) { auto m = LireExport<MaitreDeStage>(n); return m ? CiviliteExport(m->Civilite) : ""; }
std::string MaitreNom(uint32_t n) { auto m = LireExport<MaitreDeStage>(n); return m ? m->Nom.Texte() : ""; }
std::string MaitrePrenom(uint32_t n) { auto m = LireExport<MaitreDeStage>(n); return m ? m->Prenoms.Texte() : ""; }
std::string MaitreEMail(uint32_t n) { auto m = LireExport<MaitreDeStage>(n); return m ? m->Email.Texte() : ""; }
std::string MaitreTelFixe(uint32_t n) { auto m = LireExport<MaitreDeStage>(n); return m ? m->TelFixe.Texte() : ""; }
std::string MaitreTelPort(uint32_t n) { auto m = LireExport<MaitreDeStage>(n); return m ? m->TelPort.Texte() : ""; }
// A master with no company has 0 in the link and gives an empty optional, which
// TexteEntrepriseExport turns into empty text. The seven company columns of a master's line pass
// through here.
std::optional<Entreprise> EntrepriseDuMaitreExport(uint32_t n) {
    const auto m = LireExport<MaitreDeStage>(n);
    return m && m->Entreprise ? LireExport<Entreprise>(m->Entreprise) : std::nullopt;
}
// A company's own fields (K: 0 name, 1 to 4 address lines, 5 postcode, 6 town).
template <int K>
std::string TexteEntrepriseExport(const std::optional<Entreprise>& e) {
    // The choice of K is made at compile time, and 1 to 4 become indexes 0 to 3 of the address. A
    // K of 7 or more would fall into the last branch and write the town. Masters and companies
    // share this text, so both kinds write a company the same way.
    if (!e) return {};
    if constexpr (K == 0) return e->RaisonSociale.Texte();
    else if constexpr (K <= 4) return e->Adresse[K - 1].Texte();
    else if constexpr (K == 5) return e->CodePostal.Texte();
    else return e->Ville.Texte();
}
template <int K>
std::string MaitreEntreprise(uint32_t n) { return TexteEntrepriseExport<K>(EntrepriseDuMaitreExport(n)); }
template <int K>
std::string EntrepriseExport(uint32_t n) { return TexteEntrepriseExport<K>(LireExport<Entreprise>(n)); }

// ---- staff and inspectors

std::optional<InfosAgent> InfosDeLAgentExport(uint32_t n) {
    // The same two steps as for teachers: contact details are in a record linked from the agent's.
    // Staff and inspectors are both read as Agent, so these readers appear in the tables of both
    // kinds.
    const auto a = LireExport<Agent>(n);
    return a ? LireExport<InfosAgent>(a->InfosAgent) : std::nullopt;
}
std::string AgentIdent(uint32_t n) { auto a = LireExport<Agent>(n); return a ? TexteIdentExport(a->Ident) : ""; }
std::string AgentCivilite(uint32_t n) { auto a = LireExport<Agent>(n); return a ? CiviliteExport(a->Civilite) : ""; }
std::string AgentNom(uint32_t n) { auto a = LireExport<Agent>(n); return a ? a->Nom.Texte() : ""; }
std::string AgentPrenoms(uint32_t n) { auto a = LireExport<Agent>(n); return a ? a->Prenoms.Texte() : ""; }
std::string AgentFonction(uint32_t n) {
    const auto a = LireExport<Agent>(n);
    const auto f = a ? LireExport<Fonction>(a->Fonction) : std::nullopt;
    return f ? f->Nom.Texte() : "";
}
// A record that can't be read gives "N" here, not an empty cell as in the columns around it.
std::string AgentAutoSanction(uint32_t n) { auto a = LireExport<Agent>(n); return a && a->AutorisationSanction ? "O" : "N"; }
// The labels of the inspector's disciplines, in the disciplines' record order, joined by ", ".
std::string InspecteurDisciplines(uint32_t n) {
    // Three steps: the links between the inspector and the disciplines, the discipline number of
    // each link, then the labels. A link or a discipline that can't be read is left out without
    // leaving a stray separator.
    std::vector<uint32_t> disciplines;
    for (uint32_t lien : NumerosDuParcours(UniteRelationsAgentDiscipline(),
                                           [n](auto rappel, void* d) { return RelationsAgentParcourir(n, rappel, d); }))
        if (const auto r = LireExport<RelationAgentDiscipline>(lien)) disciplines.push_back(r->Discipline);
    // Sorting the numbers makes the result independent of the order in which the links are walked.
    // The order is that of the record numbers, not alphabetical.
    std::sort(disciplines.begin(), disciplines.end());
    std::string t;
    for (uint32_t d : disciplines)
        if (const auto r = LireExport<Discipline>(d)) t += (t.empty() ? "" : ", ") + r->Libelle.Texte();
    return t;
}
std::string AgentEmail(uint32_t n) { auto i = InfosDeLAgentExport(n); return i ? i->Email.Texte() : ""; }
template <int K>
std::string AgentAdresse(uint32_t n) { auto i = InfosDeLAgentExport(n); return i ? i->Adresse[K].Texte() : ""; }
std::string AgentCodePostal(uint32_t n) { auto i = InfosDeLAgentExport(n); return i ? i->CodePostal.Texte() : ""; }
std::string AgentVille(uint32_t n) { auto i = InfosDeLAgentExport(n); return i ? i->Ville.Texte() : ""; }
std::string AgentFixe(uint32_t n) { auto i = InfosDeLAgentExport(n); return i ? i->TelFixe.Texte() : ""; }
std::string AgentPortable(uint32_t n) { auto i = InfosDeLAgentExport(n); return i ? i->TelPort.Texte() : ""; }

// ---- time sequences: the line's number is the slot's, from 1

std::string SequenceNom(uint32_t n) { return std::to_string(n); }
std::string SequenceDebut(uint32_t n) { std::string t; RecupererLibelleHeureDebut(int32_t(n) - 1, t); return t; }
std::string SequenceFin(uint32_t n) { std::string t; RecupererLibelleFinPlace(int32_t(n) - 1, t); return t; }

// ---- school-life events: the pupil of the record, its class over the event's dates

// "dd/mm": the day, the date separator, the month.
std::string JourMoisExport(double d) {
    // An unset date gives an empty cell. The school-life columns written through here carry no
    // year, while the infirmary date uses DateCourteExport.
    if (d <= 0) return {};
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(d, a, m, j);
    char t[8];
    std::snprintf(t, sizeof t, "%02d/%02d", int(j), int(m));
    return t;
}
// The time of day as hours, minutes and seconds.
std::string HeureLongueExport(double moment) {
    const double fraction = moment - double(int64_t(moment));
    // The fraction of the day becomes seconds, rounded to the nearest one: 0.375 gives 32400,
    // written "09:00:00". The modulo handles rounding up to midnight: a fraction just below 1 can
    // reach 86400, which becomes 0 and "00:00:00" rather than "24:00:00".
    const int32_t secondes = int32_t(fraction * 86400.0 + 0.5) % 86400;
    char t[16];
    std::snprintf(t, sizeof t, "%02d:%02d:%02d", int(secondes / 3600), int(secondes / 60 % 60), int(secondes % 60));
    return t;
}
std::string ClasseEleveEntreExport(uint32_t eleve, double debut, double fin) {
    std::string t;
    // The pupil's existence is checked before the cursor is moved. An event without a pupil, or
    // with a pupil that is gone, gives an empty class and the line keeps its other columns.
    if (eleve && LireExport<Eleve>(eleve)) SurEnregistrement(UniteEleves(), eleve, [&] { LireClasseEleveCourantEntreDates(t, debut, fin); });
    return t;
}
std::string RegleExport(uint8_t regle) { return TraduireCle(regle ? "TvlNewExportO" : "TvlNewExportN"); }

std::optional<Absence> AbsenceExport(uint32_t n) { return LireExport<Absence>(n); }
// An open absence ends at its computed end.
uint32_t PlaceFinAbsenceExport(uint32_t n) {
    // The end is computed by the absence's own rule on the current record instead of being read
    // from a field, which lets it answer for an absence still open. The class, end date and end
    // time columns all use it, so they agree with each other.
    uint32_t fin = 0;
    SurEnregistrement(UniteAbsences(), n, [&] { fin = AbsenceDonnerPlaceFin(); });
    return fin;
}
std::string AbsIdent(uint32_t n) { auto a = AbsenceExport(n); return a ? TexteIdentExport(a->Ident) : ""; }
std::string AbsNom(uint32_t n) { auto a = AbsenceExport(n); return a ? EleveNom(a->Eleve) : ""; }
std::string AbsPrenom(uint32_t n) { auto a = AbsenceExport(n); return a ? ElevePrenom(a->Eleve) : ""; }
std::string AbsClasse(uint32_t n) {
    const auto a = AbsenceExport(n);
    // Places are converted to dates because the class is sought by date, from the first day of the
    // absence to its last.
    return a ? ClasseEleveEntreExport(a->Eleve, ConvertirPlaceEnDate(a->PlaceDebut), ConvertirPlaceEnDate(PlaceFinAbsenceExport(n))) : "";
}
std::string AbsMotif(uint32_t n) {
    const auto a = AbsenceExport(n);
    const auto m = a ? LireExport<MotifAbsence>(a->Motif) : std::nullopt;
    return m ? m->Libelle.Texte() : "";
}
std::string AbsDateDebut(uint32_t n) { auto a = AbsenceExport(n); return a ? JourMoisExport(ConvertirPlaceEnDate(a->PlaceDebut)) : ""; }
std::string AbsHeureDebut(uint32_t n) {
    const auto a = AbsenceExport(n);
    std::string t;
    if (a) RecupererLibelleHeureDebutAbsolue(int32_t(a->PlaceDebut), t);
    return t;
}
std::string AbsDateFin(uint32_t n) { return AbsenceExport(n) ? JourMoisExport(ConvertirPlaceEnDate(PlaceFinAbsenceExport(n))) : ""; }
// The boundary after the end place: the next slot's start, or the day's end after its last slot.
std::string AbsHeureFin(uint32_t n) {
    std::string t;
    // The end place is the last slot covered, so the time wanted is that of the next boundary: an
    // absence ending in place 7 asks for boundary 8. Without the + 1 the cell would show when the
    // last slot begins.
    if (AbsenceExport(n)) RecupererLibelleHeureFin(int32_t(PlaceFinAbsenceExport(n) + 1), t);
    return t;
}
std::string AbsDJ(uint32_t n) { auto a = AbsenceExport(n); return a ? std::to_string(a->DJBulletin / 100) : ""; }
std::string AbsReglee(uint32_t n) { auto a = AbsenceExport(n); return a ? RegleExport(a->Regle) : ""; }

std::optional<Retard> RetardExport(uint32_t n) { return LireExport<Retard>(n); }
std::string RetIdent(uint32_t n) { auto r = RetardExport(n); return r ? TexteIdentExport(r->Ident) : ""; }
std::string RetNom(uint32_t n) { auto r = RetardExport(n); return r ? EleveNom(r->Eleve) : ""; }
std::string RetPrenom(uint32_t n) { auto r = RetardExport(n); return r ? ElevePrenom(r->Eleve) : ""; }
std::string RetClasse(uint32_t n) {
    const auto r = RetardExport(n);
    // A late arrival has a single place, so its day serves as both ends of the period for the
    // class. The 0 is only a filler, not used when the record can't be read.
    const double jour = r ? ConvertirPlaceEnDate(r->Place) : 0;
    return r ? ClasseEleveEntreExport(r->Eleve, jour, jour) : "";
}
std::string RetMotif(uint32_t n) {
    const auto r = RetardExport(n);
    const auto m = r ? LireExport<MotifRetard>(r->Motif) : std::nullopt;
    return m ? m->Libelle.Texte() : "";
}
std::string RetDate(uint32_t n) { auto r = RetardExport(n); return r ? JourMoisExport(ConvertirPlaceEnDate(r->Place)) : ""; }
std::string RetHeure(uint32_t n) {
    const auto r = RetardExport(n);
    std::string t;
    if (r) RecupererLibelleHeureDebutAbsolue(int32_t(r->Place), t);
    return t;
}
std::string RetDuree(uint32_t n) {
    std::string t;
    // The duration text comes from a rule on the current record, so the late arrival is made
    // current after a first read has confirmed that it exists.
    if (RetardExport(n)) SurEnregistrement(UniteRetards(), n, [&] { t = RetardDonnerDureeTexte(); });
    return t;
}
std::string RetReglee(uint32_t n) { auto r = RetardExport(n); return r ? RegleExport(r->Regle) : ""; }

std::optional<AbsenceRepas> RepasExport(uint32_t n) { return LireExport<AbsenceRepas>(n); }
std::string RepIdent(uint32_t n) { auto r = RepasExport(n); return r ? TexteIdentExport(r->Ident) : ""; }
std::string RepNom(uint32_t n) { auto r = RepasExport(n); return r ? EleveNom(r->Eleve) : ""; }
std::string RepPrenom(uint32_t n) { auto r = RepasExport(n); return r ? ElevePrenom(r->Eleve) : ""; }
std::string RepClasse(uint32_t n) { auto r = RepasExport(n); return r ? ClasseEleveEntreExport(r->Eleve, r->Date, r->Date) : ""; }
std::string RepDate(uint32_t n) { auto r = RepasExport(n); return r ? JourMoisExport(r->Date) : ""; }
// " midi", then " soir " (a space after it as well).
std::string RepGenre(uint32_t n) {
    const auto r = RepasExport(n);
    if (!r) return {};
    // Repas is a pair of bits, 1 for midday and 2 for evening, and both can be set. A value of 3
    // gives " midi soir " with the French words, one space between them since the second part
    // brings its own. A value of 0 gives empty text.
    std::string t;
    if (r->Repas & 1) t += " " + TraduireCle("TvlAbsenceRepasMidi");
    if (r->Repas & 2) t += " " + TraduireCle("TvlAbsenceRepasSoir") + " ";
    return t;
}
std::string RepReglee(uint32_t n) { auto r = RepasExport(n); return r ? RegleExport(r->Regle) : ""; }

std::optional<Dispense> DispenseExport(uint32_t n) { return LireExport<Dispense>(n); }
std::string DisIdent(uint32_t n) { auto d = DispenseExport(n); return d ? TexteIdentExport(d->Ident) : ""; }
std::string DisNom(uint32_t n) { auto d = DispenseExport(n); return d ? EleveNom(d->Eleve) : ""; }
std::string DisPrenom(uint32_t n) { auto d = DispenseExport(n); return d ? ElevePrenom(d->Eleve) : ""; }
// The class is sought from the first day of the exemption to the last, so a pupil's class is the
// one of that period, not today's.
std::string DisClasse(uint32_t n) { auto d = DispenseExport(n); return d ? ClasseEleveEntreExport(d->Eleve, d->Debut, d->Fin) : ""; }
std::string DisMatiere(uint32_t n) { auto d = DispenseExport(n); return d ? MatiereLibelle(d->Matiere) : ""; }
std::string DisDebut(uint32_t n) { auto d = DispenseExport(n); return d ? JourMoisExport(d->Debut) : ""; }
std::string DisFin(uint32_t n) { auto d = DispenseExport(n); return d ? JourMoisExport(d->Fin) : ""; }
std::string DisComm(uint32_t n) { auto d = DispenseExport(n); return d ? d->Commentaire.Texte() : ""; }

std::optional<PassageInfirmerie> PassageExport(uint32_t n) { return LireExport<PassageInfirmerie>(n); }
std::string InfIdent(uint32_t n) { auto p = PassageExport(n); return p ? TexteIdentExport(p->Ident) : ""; }
std::string InfNom(uint32_t n) { auto p = PassageExport(n); return p ? EleveNom(p->Eleve) : ""; }
std::string InfPrenom(uint32_t n) { auto p = PassageExport(n); return p ? ElevePrenom(p->Eleve) : ""; }
std::string InfClasse(uint32_t n) {
    const auto p = PassageExport(n);
    // The departure is a date with a time. Its whole part is the day: 45000.375 becomes 45000, so
    // the class is sought for the day and not for a moment in it.
    const double jour = p ? double(int64_t(p->HeureDepart)) : 0;
    return p ? ClasseEleveEntreExport(p->Eleve, jour, jour) : "";
}
std::string InfDate(uint32_t n) { auto p = PassageExport(n); return p ? DateCourteExport(p->HeureDepart) : ""; }
std::string InfDepart(uint32_t n) {
    const auto p = PassageExport(n);
    // Both times are written by HeureLongueExport with a translated word between them. Only the
    // times appear, as the day has its own column.
    return p ? HeureLongueExport(p->HeureDepart) + " " + TraduireCle("TvlNewExporta") + " " + HeureLongueExport(p->HeureRetour) : "";
}
// Name and a space at most 26 characters, the whole at most 51.
std::string InfAccomp(uint32_t n) {
    const auto p = PassageExport(n);
    // The person who goes along is a pupil too, read from the pupils' table. Zero means there was
    // none and the cell stays empty.
    const auto e = p && p->Accompagnateur ? LireExport<Eleve>(p->Accompagnateur) : std::nullopt;
    if (!e) return {};
    // The name and its space take at most 26, so the first name has at least 25 of the 51
    // characters. With a name of 9 characters, 10 are used and 41 remain for the first name.
    std::string t = (e->Nom.Texte() + " ").substr(0, 26) + e->Prenom.Texte();
    return t.substr(0, 51);
}

// ---- guidance: the line's pupil and the pupil's entry

std::optional<OrientationEleve> EntreeOrientationDeLaLigne() {
    // The guidance line's number is the pupil's; the entry to show is kept apart in the run's
    // state. The readers that need only the entry leave their parameter unnamed. A pupil without
    // an entry still has a line, with those columns empty.
    const uint32_t n = ParcoursExport().OrientationCourante;
    return n ? LireExport<OrientationEleve>(n) : std::nullopt;
}
// The level of the pupil's class today; 0 without a class today.
uint32_t NiveauDuJourOrientation(uint32_t eleve) {
    uint32_t classe = 0;
    // The time is dropped so that the class is sought for today's date. The pupil is made current
    // only for this lookup; the class is then read by number.
    SurEnregistrement(UniteEleves(), eleve, [&] { classe = LireClasseEleveCourantALaDate(double(int64_t(Maintenant()))); });
    const auto c = classe ? LireExport<Classe>(classe) : std::nullopt;
    return c ? c->Niveau : 0;
}
std::string OriNiveau(uint32_t n) {
    const auto v = LireExport<Niveau>(NiveauDuJourOrientation(n));
    return v ? v->Nom.Texte() : "";
}
std::string OriOrientation(uint32_t) {
    const auto o = EntreeOrientationDeLaLigne();
    const auto r = o ? LireExport<Orientation>(o->Orientation) : std::nullopt;
    return r ? r->Code.Texte() : "";
}
std::string OriPassage(uint32_t n) {
    const auto o = EntreeOrientationDeLaLigne();
    // The nature of the passage depends on the pair of orientation and level, so both are needed.
    // Without an orientation the level isn't looked up and stays 0, which leaves the cell empty.
    const uint32_t niveau = o && o->Orientation ? NiveauDuJourOrientation(n) : 0;
    std::string t;
    if (niveau) RelationsOrientationNiveauLibelleNature(o->Orientation, niveau, t);
    return t;
}
std::string OriSpecialite(uint32_t) {
    const auto o = EntreeOrientationDeLaLigne();
    const auto r = o ? LireExport<Specialite>(o->Specialite) : std::nullopt;
    return r ? r->Libelle.Texte() : "";
}
// The first text, " - " and the second when any, " - " and the third when the second and the third are.
std::string OriOption(uint32_t) {
    const auto o = EntreeOrientationDeLaLigne();
    const auto r = o ? LireExport<OptionOrientation>(o->Option) : std::nullopt;
    if (!r) return {};
    // A third text without a second is left out: the second must be present for the third to be
    // joined. Texts A, B and C give "A - B - C", and A with C alone gives "A".
    std::string t = r->Libelle1.Texte();
    if (r->Libelle2.Longueur) t += " - " + r->Libelle2.Texte();
    if (r->Libelle2.Longueur && r->Libelle3.Longueur) t += " - " + r->Libelle3.Texte();
    return t;
}
// The receiving establishment's name and, when known, " - " and its town; never its code.
std::string OriEtab(uint32_t) {
    const auto o = EntreeOrientationDeLaLigne();
    const auto r = o ? LireExport<EtablissementAccueil>(o->EtablissementAccueil) : std::nullopt;
    if (!r) return {};
    std::string t = r->Nom.Texte();
    if (r->Ville.Longueur) t += " - " + r->Ville.Texte();
    return t;
}
std::string OriZone(uint32_t) {
    const auto o = EntreeOrientationDeLaLigne();
    const auto r = o ? LireExport<Zone>(o->Zone) : std::nullopt;
    return r ? r->Libelle.Texte() : "";
}

// ---- notebook: the entry and its course

// Every line break (a carriage return and line feed pair, or either alone) and every tab becomes a
// space, so that the entry stays on its line.
std::string SurUneLigneCahier(const std::string& texte) {
    std::string t;
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        // For a pair, the index skips the line feed while c still holds the carriage return, so
        // the pair gives one space. "a\r\nb\tc" becomes "a b c", whereas two line feeds in a row
        // give two spaces. The length test keeps the look-ahead inside the text when a carriage
        // return comes last.
        if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        t += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
    }
    return t;
}
template <std::string (*Lecteur)()>
std::string SurCahierExport(uint32_t n) {
    // The notebook's texts are read from the current entry, so the entry is made current while
    // Lecteur runs. The reader is a template argument for the same reason as in SurEleveExport:
    // the table needs plain functions taking a number.
    std::string t;
    SurEnregistrement(UniteCahiersDeTexte(), n, [&] { t = Lecteur(); });
    return t;
}
std::optional<Cours> CoursDuCahierExport(uint32_t n) {
    // Subject, times, class and group belong to the course, not to the entry. An entry with no
    // course, or whose course can't be read, leaves those columns empty while its title and
    // content are still written.
    const auto c = LireExport<CahierDeTexte>(n);
    return c && c->Cours ? LireExport<Cours>(c->Cours) : std::nullopt;
}
std::string CdtHoraire(uint32_t n) {
    const auto c = CoursDuCahierExport(n);
    if (!c) return {};
    std::string debut, fin;
    RecupererLibelleHeureDebutAbsolue(int32_t(c->Place), debut);
    // Place plus length is the boundary after the last slot: a course at place 10 for 2 slots
    // covers 10 and 11 and ends at boundary 12. AbsHeureFin reaches the same kind of boundary by
    // adding 1 to an inclusive end.
    RecupererLibelleHeureFin(int32_t(c->Place + c->Duree), fin);
    return debut + " " + TraduireCle("TvlNewExporta") + " " + fin;
}
std::string CdtMatiere(uint32_t n) {
    const auto c = CoursDuCahierExport(n);
    std::string t;
    if (c && c->Matiere) LireLibelleMatiere(c->Matiere, false, t);
    return t;
}
std::string CdtProfesseurs(uint32_t n) {
    const auto c = LireExport<CahierDeTexte>(n);
    std::string t;
    if (c && c->Cours)
        for (uint32_t p : ListerProfesseursDuCours(c->Cours)) t += (t.empty() ? "" : ",") + FormaterNomPrenomProfesseur(p, false, true);
    return t;
}
std::string CdtClasse(uint32_t n) { auto c = CoursDuCahierExport(n); return c && c->Classe ? ClasseNom(c->Classe) : ""; }
std::string CdtGroupe(uint32_t n) { auto c = CoursDuCahierExport(n); return c && c->Groupe ? GroupeNom(c->Groupe) : ""; }
std::string CdtTitre(uint32_t n) { auto c = LireExport<CahierDeTexte>(n); return c ? c->Titre.Texte() : ""; }
// The content and the work to do are free text that may hold line breaks, so both go through
// SurUneLigneCahier. A break left in place would cut the record in two in a file with one record a
// line.
std::string CdtContenu(uint32_t n) { return SurUneLigneCahier(SurCahierExport<LireContenuCahierDeTexte>(n)); }
std::string CdtTravaux(uint32_t n) { return SurUneLigneCahier(SurCahierExport<LireTravauxCahierDeTexte>(n)); }

// Per kind, the value of each field name. One handler per entry, made below by its rank.
struct GenreValeursExport {
    int32_t Genre;
    // Points to one of the constant tables below, which live as long as the program; nothing is
    // copied or released. Nombre must be the length of that table, which GenreExport takes from
    // the array's type.
    const ValeurExport* Valeurs;
    size_t Nombre;
};

// In this table and the following ones, the names are compared as text with those of the catalogue
// by DeclarerTraitementsExport. A name that matches nothing raises no error: the field is simply
// left without a handler. The order of the entries is free, because the handler of rank i is built
// from the same entry i.
constexpr ValeurExport kValeursMatieres[] = {
    {"ColMatiereCode", MatiereCode}, {"ColMatiereLibelle", MatiereLibelle},
    {"ColMatiereLibelleLong", MatiereLibelleLong}, {"ColMatiereEquivalence", MatiereEquivalence},
};
constexpr ValeurExport kValeursProfesseurs[] = {
    {"Ident", ProfIdent}, {"ColProfCiv", ProfCiv}, {"ColProfNom", ProfNom}, {"ColProfPrenom", ProfPrenom},
    {"ColProfEMail", ProfEMail}, {"ColProfMotDePasseInternet", ProfMotDePasse}, {"ColProfAdresse1", ProfAdresse<0>},
    {"ColProfAdresse2", ProfAdresse<1>}, {"ColProfAdresse3", ProfAdresse<2>}, {"ColProfAdresse4", ProfAdresse<3>},
    {"ColProfVille", ProfVille}, {"ColProfCodePostal", ProfCodePostal}, {"ColProfNumTelFixe", ProfTelFixe},
    {"ColProfNumTelPort", ProfTelPort}, {"ColProfNUMEN", ProfNumen}, {"ColProfDiscipline", ProfDiscipline},
};
// The head count uses EffectifExport, the same function as for groups. The two kinds don't clash
// because the counts are keyed by the record numbers of the run.
constexpr ValeurExport kValeursClasses[] = {
    {"Ident", ClasseIdent}, {"ColClasseNom", ClasseNom}, {"ColClasseEffectif", EffectifExport},
    {"ColClasseNiveau", ClasseNiveau}, {"ColClasseNotation", ClasseNotation},
    {"ColClasseProfPrincipal", ClasseProfPrincipal}, {"ColClasseProfPrincipal2", ClasseProfPrincipal2},
    {"ColClasseBulletin", ClasseBulletin}, {"ColClasseMaquetteReleve", ClasseMaquetteReleve},
    {"ColClasseDateConseil", ClasseDateConseil},
};
constexpr ValeurExport kValeursGroupes[] = {
    {"Ident", GroupeIdent}, {"ColGroupeNom", GroupeNom}, {"ColGroupeClasse", GroupeClasse},
    {"ColGroupeEffectif", EffectifExport}, {"ColGroupeNotation", GroupeNotation},
};
// The longest table, 80 entries. Spellings such as "ColELeveTelPort" must stay as they are, since
// the names are matched with the catalogue. The contact entries give the contact's rank first,
// then which of its three texts to write.
constexpr ValeurExport kValeursEleves[] = {
    {"ColEleveNom", EleveNom}, {"ColElevePrenom", ElevePrenom}, {"ColElevePrenom2", ElevePrenom2},
    {"ColElevePrenom3", ElevePrenom3}, {"ColEleveNaissance", EleveNaissance}, {"ColEleveSexe", EleveSexe},
    {"ColEleveMajeur", EleveMajeur}, {"ColEleveLieu", EleveLieu}, {"ColEleveNation", EleveNation},
    {"ColEleveNoNation", EleveNoNation}, {"ColEleveNumeroGEP", EleveNumeroGEP}, {"ColEleveClasse", EleveClasse},
    {"ColEleveGroupes", EleveGroupes}, {"ColEleveDateEntree", EleveDateEntree}, {"ColEleveDateSortie", EleveDateSortie},
    {"ColEleveDernEtb", SurEleveExport<LireColonneEleveDernEtb>}, {"ColEleveFormation", SurEleveExport<LireColonneEleveFormation>},
    {"ColEleveDernForma", SurEleveExport<LireColonneEleveDernForma>}, {"ColEleveDernClasse", SurEleveExport<LireColonneEleveDernClasse>},
    {"ColEleveRedoubl", EleveRedoubl}, {"ColEleveOption1", SurEleveExport<LireColonneEleveOption1>},
    {"ColEleveOption2", SurEleveExport<LireColonneEleveOption2>}, {"ColEleveOption3", SurEleveExport<LireColonneEleveOption3>},
    {"ColEleveOption4", SurEleveExport<LireColonneEleveOption4>}, {"ColEleveOption5", SurEleveExport<LireColonneEleveOption5>},
    {"ColEleveOption6", SurEleveExport<LireColonneEleveOption6>}, {"ColEleveQualite", SurEleveExport<LireQualiteEleveExport>},
    {"ColEleveStatut", SurEleveExport<LireColonneEleveStatut>}, {"ColEleveAdresse1", EleveAdresse<0>},
    {"ColEleveAdresse2", EleveAdresse<1>}, {"ColEleveAdresse3", EleveAdresse<2>}, {"ColEleveAdresse4", EleveAdresse<3>},
    {"ColEleveCodePostal", EleveCodePostal}, {"ColEleveVille", EleveVille}, {"ColElevePays", ElevePays},
    {"ColEleveEmail", EleveEmail}, {"ColELeveTelPort", EleveTelPort},
    {"ColEleveCertifSecurite", SurEleveExport<LireColonneEleveCertifSecurite>},
    {"ColEleveBrevetInfoInternet", SurEleveExport<LireColonneEleveBrevetInfoInternet>}, {"ColEleveAFPS", EleveAFPS},
    {"ColEleveEntreprise", SurEleveExport<LireColonneEleveEntreprise>}, {"ColEleveMDSNom", EleveMDSNom},
    {"ColEleveMDSPrenom", EleveMDSPrenom},
    {"ColEleveResp1Civil", RespCivil<0>}, {"ColEleveResp1Nom", RespNom<0>}, {"ColEleveResp1Prenom", RespPrenom<0>},
    {"ColEleveResp1Adr1", RespAdr1<0>}, {"ColEleveResp1Adr2", RespAdr2<0>}, {"ColEleveResp1Adr3", RespAdr3<0>},
    {"ColEleveResp1Adr4", RespAdr4<0>}, {"ColEleveResp1CP", RespCP<0>}, {"ColEleveResp1Ville", RespVille<0>},
    {"ColEleveResp1Pays", RespPays<0>}, {"ColEleveResp1Email", RespEmail<0>}, {"ColEleveResp1TelF", RespTelF<0>},
    {"ColEleveResp1TelP", RespTelP<0>}, {"ColEleveResp1TelB", RespTelB<0>},
    {"ColEleveResp2Civil", RespCivil<1>}, {"ColEleveResp2Nom", RespNom<1>}, {"ColEleveResp2Prenom", RespPrenom<1>},
    {"ColEleveResp2Adr1", RespAdr1<1>}, {"ColEleveResp2Adr2", RespAdr2<1>}, {"ColEleveResp2Adr3", RespAdr3<1>},
    {"ColEleveResp2Adr4", RespAdr4<1>}, {"ColEleveResp2CP", RespCP<1>}, {"ColEleveResp2Ville", RespVille<1>},
    {"ColEleveResp2Pays", RespPays<1>}, {"ColEleveResp2Email", RespEmail<1>}, {"ColEleveResp2TelF", RespTelF<1>},
    {"ColEleveResp2TelP", RespTelP<1>}, {"ColEleveResp2TelB", RespTelB<1>},
    {"ColEleveContact1Nom", EleveContact<1, 0>}, {"ColEleveContact1TelPerso", EleveContact<1, 1>},
    {"ColEleveContact1TelPro", EleveContact<1, 2>}, {"ColEleveContact2Nom", EleveContact<2, 0>},
    {"ColEleveContact2TelPerso", EleveContact<2, 1>}, {"ColEleveContact2TelPro", EleveContact<2, 2>},
    {"ColEleveContact3Nom", EleveContact<3, 0>}, {"ColEleveContact3TelPerso", EleveContact<3, 1>},
    {"ColEleveContact3TelPro", EleveContact<3, 2>},
};
// These readers take the guardian from the line, while the Resp1 and Resp2 columns of the pupils'
// table fix it in the template argument. A new guardian field usually needs an entry on both
// sides.
constexpr ValeurExport kValeursResponsables[] = {
    {"ColResponsableCivilite", RespLigneCivilite}, {"ColResponsableNom", RespLigneNom},
    {"ColResponsablePrenoms", RespLignePrenoms}, {"ColResponsableAdresse1", RespLigneAdr1},
    {"ColResponsableAdresse2", RespLigneAdr2}, {"ColResponsableAdresse3", RespLigneAdr3},
    {"ColResponsableAdresse4", RespLigneAdr4}, {"ColResponsableCodePostal", RespLigneCP},
    {"ColResponsableVille", RespLigneVille}, {"ColResponsablePays", RespLignePays}, {"ColResponsableEmail", RespLigneEmail},
    {"ColResponsableFixe", RespLigneFixe}, {"ColResponsablePortable", RespLignePortable},
    {"ColResponsableBureau", RespLigneBureau},
};
// "ColServiceEleve" writes the row's class. All these readers depend on the row at the current
// rank, so none of them can be used in the table of another kind.
constexpr ValeurExport kValeursServices[] = {
    {"ColServiceMatiere", ServiceMatiere}, {"ColServiceSousMatiere", ServiceSousMatiere},
    {"ColServiceEleve", ServiceClasse}, {"ColServiceGroupe", ServiceGroupe},
    {"ColServiceProfesseur", ServiceProfesseur}, {"ColServiceFacultatif", ServiceFacultatif},
    {"ColServiceNombreDevoirs", ServiceNombreDevoirs}, {"ColServiceCoefficientGeneral", ServiceCoefficient},
};
constexpr ValeurExport kValeursMaitresDeStage[] = {
    {"ColMaitreDeStageCiv", MaitreCiv}, {"ColMaitreDeStageNom", MaitreNom}, {"ColMaitreDeStagePrenom", MaitrePrenom},
    {"ColMaitreDeStageEMail", MaitreEMail}, {"ColMaitreDeStageTelFixe", MaitreTelFixe},
    {"ColMaitreDeStageTelPort", MaitreTelPort}, {"ColMaitreDeStageRaisonEntrep", MaitreEntreprise<0>},
    {"ColMaitreDeStageAdres1Entrep", MaitreEntreprise<1>}, {"ColMaitreDeStageAdres2Entrep", MaitreEntreprise<2>},
    {"ColMaitreDeStageAdres3Entrep", MaitreEntreprise<3>}, {"ColMaitreDeStageAdres4Entrep", MaitreEntreprise<4>},
    {"ColMaitreDeStageCPostalEntrep", MaitreEntreprise<5>}, {"ColMaitreDeStageVilleEntrep", MaitreEntreprise<6>},
};
// The field names are the same as in the masters' table, with other readers: here the line's
// number is the company itself. This works because names are looked up within one kind's fields,
// not across the whole catalogue.
constexpr ValeurExport kValeursEntreprises[] = {
    {"ColMaitreDeStageRaisonEntrep", EntrepriseExport<0>}, {"ColMaitreDeStageAdres1Entrep", EntrepriseExport<1>},
    {"ColMaitreDeStageAdres2Entrep", EntrepriseExport<2>}, {"ColMaitreDeStageAdres3Entrep", EntrepriseExport<3>},
    {"ColMaitreDeStageAdres4Entrep", EntrepriseExport<4>}, {"ColMaitreDeStageCPostalEntrep", EntrepriseExport<5>},
    {"ColMaitreDeStageVilleEntrep", EntrepriseExport<6>},
};
constexpr ValeurExport kValeursPersonnels[] = {
    {"Ident", AgentIdent}, {"ColPersonnelCivilite", AgentCivilite}, {"ColPersonnelNom", AgentNom},
    {"ColPersonnelPrenoms", AgentPrenoms}, {"ColPersonnelFonction", AgentFonction},
    {"ColPersonnelAutoSanction", AgentAutoSanction}, {"ColPersonnelEmail", AgentEmail},
    {"ColPersonnelAdresse1", AgentAdresse<0>}, {"ColPersonnelAdresse2", AgentAdresse<1>},
    {"ColPersonnelAdresse3", AgentAdresse<2>}, {"ColPersonnelAdresse4", AgentAdresse<3>},
    {"ColPersonnelCodePostal", AgentCodePostal}, {"ColPersonnelVille", AgentVille}, {"ColPersonnelFixe", AgentFixe},
    {"ColPersonnelPortable", AgentPortable},
};
constexpr ValeurExport kValeursInspecteurs[] = {
    {"Ident", AgentIdent}, {"ColInspecteurCivilite", AgentCivilite}, {"ColInspecteurNom", AgentNom},
    {"ColInspecteurPrenoms", AgentPrenoms}, {"ColInspecteurDiscipline", InspecteurDisciplines}, {"ColInspecteurEmail", AgentEmail},
    {"ColInspecteurAdresse1", AgentAdresse<0>}, {"ColInspecteurAdresse2", AgentAdresse<1>},
    {"ColInspecteurAdresse3", AgentAdresse<2>}, {"ColInspecteurAdresse4", AgentAdresse<3>},
    {"ColInspecteurCodePostal", AgentCodePostal}, {"ColInspecteurVille", AgentVille}, {"ColInspecteurFixe", AgentFixe},
    {"ColInspecteurPortable", AgentPortable},
};

// The pupil's name, first name and class reuse the pupils' readers, since the line's number is a
// pupil. Names such as "ColOrientationOrrientation" and "ColOrientationPAssage" have to keep their
// exact spelling to match the catalogue.
constexpr ValeurExport kValeursOrientations[] = {
    {"ColOrientationNom", EleveNom}, {"ColOrientationPrenom", ElevePrenom}, {"ColOrientationNiveau", OriNiveau},
    {"ColOrientationClasse", EleveClasse}, {"ColOrientationOrrientation", OriOrientation},
    {"ColOrientationPAssage", OriPassage}, {"ColOrientationSpecialite", OriSpecialite}, {"ColOrientationOption", OriOption},
    {"ColOrientationEtab", OriEtab}, {"ColOrientationZone", OriZone},
};
constexpr ValeurExport kValeursCahierDeTextes[] = {
    {"ColCahierDeTexteDate", SurCahierExport<LireDateCahierDeTexte>}, {"ColCahierDeTexteHoraire", CdtHoraire},
    {"ColCahierDeTexteMatiere", CdtMatiere}, {"ColCahierDeTexteProfesseurs", CdtProfesseurs},
    {"ColCahierDeTexteClasse", CdtClasse}, {"ColCahierDeTexteGroupe", CdtGroupe}, {"ColCahierDeTexteTitre", CdtTitre},
    {"ColCahierDeTexteCategorie", SurCahierExport<LireCategorieCahierDeTexte>}, {"ColCahierDeTexteContenu", CdtContenu},
    {"ColCahierDeTexteTAFs", CdtTravaux}, {"ColCahierDeTexteDJs", SurCahierExport<LireDocumentsCahierDeTexte>},
};
constexpr ValeurExport kValeursSequences[] = {
    {"ColSequenceNom", SequenceNom}, {"ColSequenceHeureDebut", SequenceDebut}, {"ColSequenceHeureFin", SequenceFin},
};
constexpr ValeurExport kValeursAbsences[] = {
    {"Ident", AbsIdent}, {"ColAbsencesEleveNomEleve", AbsNom}, {"ColAbsencesElevePrenomEleve", AbsPrenom},
    {"ColAbsencesEleveClasse", AbsClasse}, {"ColAbsencesEleveMotif", AbsMotif}, {"ColAbsencesEleveDateDebut", AbsDateDebut},
    {"ColAbsencesEleveHeureDebut", AbsHeureDebut}, {"ColAbsencesEleveDateFin", AbsDateFin},
    {"ColAbsencesEleveHeureFin", AbsHeureFin}, {"ColAbsencesEleveDJ", AbsDJ}, {"ColAbsencesEleveReglee", AbsReglee},
};
constexpr ValeurExport kValeursRetards[] = {
    {"Ident", RetIdent}, {"ColRetardsEleveNomEleve", RetNom}, {"ColRetardsElevePrenomEleve", RetPrenom},
    {"ColRetardsEleveClasse", RetClasse}, {"ColRetardsEleveMotif", RetMotif}, {"ColRetardsEleveDate", RetDate},
    {"ColRetardsEleveHeure", RetHeure}, {"ColRetardsEleveDuree", RetDuree}, {"ColRetardsEleveReglee", RetReglee},
};
constexpr ValeurExport kValeursAbsencesRepas[] = {
    {"Ident", RepIdent}, {"ColAbsenceRepasEleveNomEleve", RepNom}, {"ColAbsenceRepasElevePrenom", RepPrenom},
    {"ColAbsenceRepasEleveClasse", RepClasse}, {"ColAbsenceRepasEleveDateRepas", RepDate},
    {"ColAbsenceRepasEleveGenreRepas", RepGenre}, {"ColAbsenceRepasEleveReglee", RepReglee},
};
constexpr ValeurExport kValeursDispenses[] = {
    {"Ident", DisIdent}, {"ColDispenseEleveNomEleve", DisNom}, {"ColDispenseElevePrenomEleve", DisPrenom},
    {"ColDispenseEleveClasse", DisClasse}, {"ColDispenseEleveMatiere", DisMatiere}, {"ColDispenseEleveDebut", DisDebut},
    {"ColDispenseEleveFin", DisFin}, {"ColDispenseEleveComm", DisComm},
};
// The entry "ColPassageInfirmerieBidon" carries the record's identifier, which the other
// school-life kinds write under "Ident".
constexpr ValeurExport kValeursInfirmerie[] = {
    {"ColPassageInfirmerieBidon", InfIdent}, {"ColPassageInfirmerieNom", InfNom}, {"ColPassageInfirmeriePrenom", InfPrenom},
    {"ColPassageInfirmerieClasse", InfClasse}, {"ColPassageInfirmerieDate", InfDate},
    {"ColPassageInfirmerieDepart", InfDepart}, {"ColPassageInfirmerieAccomp", InfAccomp},
};

// The length N is deduced from the array, so the count can't drift from the table when entries are
// added or removed.
template <size_t N>
constexpr GenreValeursExport GenreExport(int32_t genre, const ValeurExport (&v)[N]) { return {genre, v, N}; }

// The rank in this table is not the kind's number: the guardians are kind 9 but sit at rank 5.
// Handlers are built and looked up by rank, and only the Genre member is compared with the
// catalogue. The marks aren't here, as they have handlers of their own.
constexpr GenreValeursExport kGenresValeurs[] = {
    GenreExport(kGenreExportMatieres, kValeursMatieres),       GenreExport(kGenreExportProfesseurs, kValeursProfesseurs),
    GenreExport(kGenreExportClasses, kValeursClasses),         GenreExport(kGenreExportGroupes, kValeursGroupes),
    GenreExport(kGenreExportEleves, kValeursEleves),           GenreExport(kGenreExportResponsables, kValeursResponsables),
    GenreExport(kGenreExportServices, kValeursServices),       GenreExport(kGenreExportMaitresDeStage, kValeursMaitresDeStage),
    GenreExport(kGenreExportEntreprises, kValeursEntreprises), GenreExport(kGenreExportPersonnels, kValeursPersonnels),
    GenreExport(kGenreExportInspecteurs, kValeursInspecteurs), GenreExport(kGenreExportSequences, kValeursSequences),
    GenreExport(kGenreExportAbsences, kValeursAbsences),       GenreExport(kGenreExportRetards, kValeursRetards),
    GenreExport(kGenreExportAbsencesRepas, kValeursAbsencesRepas), GenreExport(kGenreExportDispenses, kValeursDispenses),
    GenreExport(kGenreExportInfirmerie, kValeursInfirmerie),   GenreExport(kGenreExportOrientations, kValeursOrientations),
    GenreExport(kGenreExportCahierDeTextes, kValeursCahierDeTextes),
};

// The handler of the I-th value of kind G of the table above: a plain function, as the components
// call them.
template <size_t G, size_t I>
void TraiterValeurExport(TVyxFichierImportExport& composant, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& texte, bool&) {
    // The signature leaves no room to say which column is called, so the kind and the rank are in
    // the template arguments, one function for each pair. The record comes from the run's state; 0
    // means past the end and gives empty text. The flags to continue and to keep the cell aren't
    // touched, unlike in the marks' handlers.
    const uint32_t n = ParcoursExport().Courant;
    const ValeurExport& v = kGenresValeurs[G].Valeurs[I];
    // a password goes in clear only into a file, after its warning: the preview and the clipboard
    // (whose copy takes what the list shows) mask it
    const auto* e = dynamic_cast<const TVyxFichierExport*>(&composant);
    if (n && v.Lire == ProfMotDePasse && e && e->Destination != 0) texte = "*****";
    else texte = n ? v.Lire(n) : std::string();
}

// Enough handlers for the longest kind.
constexpr size_t kNombreMaxValeursExport = 96;
// Each table must stay within the 96 handlers, since DeclarerTraitementsExport indexes a row by
// the entry's rank. The check is on the pupils' table, the longest with 80 entries; if another one
// becomes longer, it is the one to test here.
static_assert(sizeof kValeursEleves / sizeof kValeursEleves[0] <= kNombreMaxValeursExport);

template <size_t G, size_t... I>
constexpr std::array<TTraitementColonne, kNombreMaxValeursExport> TraitementsDuGenreExport(std::index_sequence<I...>) {
    // Each row has the same fixed length so that the rows can form one array. Ranks beyond the
    // kind's count hold a null pointer: the subjects use 4 places and the other 92 are null.
    return {(I < kGenresValeurs[G].Nombre ? &TraiterValeurExport<G, I> : nullptr)...};
}

template <size_t... G>
constexpr std::array<std::array<TTraitementColonne, kNombreMaxValeursExport>, sizeof...(G)> TousTraitementsExport(std::index_sequence<G...>) {
    // Expands one row per kind, in the order of kGenresValeurs, so that index g means the same
    // kind in both arrays.
    return {TraitementsDuGenreExport<G>(std::make_index_sequence<kNombreMaxValeursExport>())...};
}

// The row count is computed from the table of kinds, so a kind added there gets its handlers
// without a change here.
const auto kTraitementsExport =
        TousTraitementsExport(std::make_index_sequence<sizeof kGenresValeurs / sizeof kGenresValeurs[0]>());

} // namespace

bool ChampNotesExporte(const TVyxFichierExport& composant, int32_t ident) {
    // Idents count from 1, so valid ones run from 1 to the table's 17 entries and the index below
    // is ident - 1. Anything else answers false.
    if (ident < 1 || ident > int32_t(std::size(kTraitementsNotes))) return false;
    const TTraitementColonne t = kTraitementsNotes[ident - 1].Traitement;
    // the three heads share a handler and are never written
    if (t == NoteJamaisEcrite) return false;
    // A column is recognised by its handler, the pointer DeclarerTraitementsExport gave to the
    // field, not by its name. Two written fields must therefore not share a handler, or one would
    // be reported present because of the other. The component's columns also count from 1, hence
    // the bounds.
    for (int32_t k = 1; k <= composant.NombreColonnes(); ++k)
        if (composant.Colonne(k).Traitement == t) return true;
    return false;
}

void DeclarerTraitementsExport(TListeDonneesImportExport& liste) {
    // The marks are handled first and apart, because their handlers are used as they are and not
    // built from readers. The two parts touch different kinds, so their order doesn't matter. A
    // catalogue without the marks skips this part.
    if (TDonneeImportExport* notes = liste.DonneeParIdent(kGenreExportNotes)) {
        for (const TraitementNotesExport& t : kTraitementsNotes) {
            notes->ParcourirChamps([&](TChampImportExport& champ) {
                // The handler goes in the export slot of the field, and only if the catalogue
                // offers the field for export. The import slot isn't touched, so the same field
                // can have another handler in that direction.
                if (champ.Disponible[kSensExport] && champ.Nom == t.Nom) champ.Traitement[kSensExport] = t.Traitement;
                return false;
            });
        }
    }
    for (size_t g = 0; g < std::size(kGenresValeurs); ++g) {
        TDonneeImportExport* donnee = liste.DonneeParIdent(kGenresValeurs[g].Genre);
        // A kind absent from this catalogue is skipped, which lets the function work on a list
        // that declares only some of the kinds.
        if (!donnee) continue;
        for (size_t i = 0; i < kGenresValeurs[g].Nombre; ++i) {
            donnee->ParcourirChamps([&](TChampImportExport& champ) {
                // The name is taken from entry i of the kind of rank g, and the handler from the
                // same place in kTraitementsExport. This shared pair of indexes is what ties a
                // field to its reader. Running the function again on the same list sets the same
                // handlers.
                if (champ.Disponible[kSensExport] && champ.Nom == kGenresValeurs[g].Valeurs[i].Nom)
                    champ.Traitement[kSensExport] = kTraitementsExport[g][i];
                return false;
            });
        }
    }
}

void InitialiserValeursExport() {
    // Without a catalogue nothing is done, so the catalogue has to exist before this call for its
    // fields to get their handlers.
    if (TListeDonneesImportExportTVL* liste = ListeDonneesImportExport()) DeclarerTraitementsExport(*liste);
}
void FinaliserValeursExport() {}

} // namespace tvl
