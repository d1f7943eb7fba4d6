// Les deux feuilles de style des courriels de bulletin ("MAIL_BULLETIN") et de relevé de notes
// ("MAIL_RELEVE"), données du programme en ISO-8859-1. Elles lisent le document "Racine" et posent,
// l'un sous l'autre : l'en-tête, le tableau des notes, puis une boîte par liste.
#include "print/device/CourrielBulletin.h"

namespace tvl {

namespace {

// Ce que les deux feuilles ont en commun : styles, en-tête, boîte des absences (comptées en
// demi-journées, comme sur le papier), signe d'évolution, cases vides.
#define TVL_XSL_DEBUT                                                                                        \
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"                                                      \
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"                 \
    "<xsl:output method=\"html\" encoding=\"ISO-8859-1\" omit-xml-declaration=\"yes\" indent=\"no\"/>\n"   \
    "<xsl:variable name=\"P\" select=\"/Racine/ParametresAffichage\"/>\n"                                    \
    "<xsl:variable name=\"nbPeriodes\" select=\"count($P/IntitulePeriode)\"/>\n"                             \
    "<xsl:template name=\"styles\"><style type=\"text/css\">\n"                                              \
    "body, td, th, pre { font-family: Verdana, Geneva, Arial, Helvetica, sans-serif; font-size: 11px; }\n"  \
    "th { padding: 3px; height: 25px; text-align: center; font-weight: bold; color: #CCCCFF; "               \
    "background-color: #340F57; }\n"                                                                         \
    "td.valeur { text-align: right; font-weight: bold; }\n"                                                  \
    "td.eleve { background-color: #D6D6E8; color: #340F57; }\n"                                              \
    "td.appreciation { background-color: #D6D6E8; }\n"                                                       \
    "tr.service td { border-top: 1px solid black; }\n"                                                       \
    "table.boite { width: 100%; border: 1px solid #CCCCFF; }\n"                                              \
    "</style></xsl:template>\n"                                                                              \
    "<xsl:template match=\"Entete\">\n"                                                                     \
    "<pre style=\"font-size: 10px\"><xsl:value-of select=\"Message\"/></pre>\n"                              \
    "<pre style=\"font-size: 14px; font-weight: bold\"><xsl:value-of select=\"Titre\"/></pre>\n"             \
    "<pre style=\"font-size: 10px; font-weight: bold\"><xsl:value-of select=\"Eleve\"/></pre>\n"             \
    "</xsl:template>\n"                                                                                      \
    "<xsl:template name=\"compte\"><xsl:param name=\"n\"/><xsl:param name=\"libelle\"/>"                     \
    "<xsl:param name=\"aucun\"/><xsl:if test=\"$n\"><div><xsl:choose>"                                      \
    "<xsl:when test=\"string($n) = '0'\"><xsl:value-of select=\"$aucun\"/></xsl:when>"                      \
    "<xsl:otherwise><xsl:value-of select=\"concat($libelle, ' : ', $n)\"/></xsl:otherwise>"                  \
    "</xsl:choose></div></xsl:if></xsl:template>\n"                                                          \
    "<xsl:template match=\"ListeAbsences\"><table class=\"boite\"><tr><td>\n"                                \
    "<xsl:call-template name=\"compte\"><xsl:with-param name=\"n\" select=\"NombreAbsences\"/>"              \
    "<xsl:with-param name=\"libelle\">Absences (demi-journ\xE9" "es)</xsl:with-param>"                                             \
    "<xsl:with-param name=\"aucun\">Aucune absence</xsl:with-param></xsl:call-template>\n"                   \
    "<xsl:call-template name=\"compte\"><xsl:with-param name=\"n\" select=\"NombreAbsencesInjustifiees\"/>"  \
    "<xsl:with-param name=\"libelle\">Absences non justifi\xE9" "es (demi-journ\xE9" "es)</xsl:with-param>"                           \
    "<xsl:with-param name=\"aucun\">Aucune absence non justifi\xE9" "e</xsl:with-param></xsl:call-template>\n" \
    "<xsl:if test=\"DureeCoursManques\"><div><xsl:value-of select=\"concat('Cours manqu\xE9" "s : ', "           \
    "DureeCoursManques)\"/></div></xsl:if>\n"                                                                     \
    "<xsl:call-template name=\"compte\"><xsl:with-param name=\"n\" select=\"NombreRetards\"/>"               \
    "<xsl:with-param name=\"libelle\">Retards</xsl:with-param>"                                              \
    "<xsl:with-param name=\"aucun\">Aucun retard</xsl:with-param></xsl:call-template>\n"                     \
    "<xsl:call-template name=\"compte\"><xsl:with-param name=\"n\" select=\"NombrePunitions\"/>"             \
    "<xsl:with-param name=\"libelle\">Punitions</xsl:with-param>"                                            \
    "<xsl:with-param name=\"aucun\">Aucune punition</xsl:with-param></xsl:call-template>\n"                  \
    "<xsl:call-template name=\"compte\"><xsl:with-param name=\"n\" select=\"NombreSanctions\"/>"             \
    "<xsl:with-param name=\"libelle\">Sanctions</xsl:with-param>"                                            \
    "<xsl:with-param name=\"aucun\">Aucune sanction</xsl:with-param></xsl:call-template>\n"                  \
    "</td></tr></table></xsl:template>\n"                                                                    \
    "<xsl:template name=\"vides\"><xsl:param name=\"n\"/><xsl:if test=\"$n &gt; 0\"><td></td>"              \
    "<xsl:call-template name=\"vides\"><xsl:with-param name=\"n\" select=\"$n - 1\"/></xsl:call-template>"   \
    "</xsl:if></xsl:template>\n"                                                                             \
    "<xsl:template name=\"matiere\"><b><xsl:value-of select=\"Matiere/@L\"/></b>"                            \
    "<xsl:for-each select=\"Professeur\"><xsl:sort select=\"@L\"/><br/><xsl:value-of select=\"@L\"/>"        \
    "</xsl:for-each></xsl:template>\n"

const char* const kBulletin = TVL_XSL_DEBUT
    "<xsl:template name=\"evolution\"><xsl:param name=\"g\"/><xsl:choose>"
    "<xsl:when test=\"$g = 1\"><span style=\"color: blue; font-size: 18px; font-weight: bold\">+</span></xsl:when>"
    "<xsl:when test=\"$g = 2\"><span style=\"color: black; font-size: 18px; font-weight: bold\">=</span></xsl:when>"
    "<xsl:when test=\"$g = 3\"><span style=\"color: red; font-size: 18px; font-weight: bold\">-</span></xsl:when>"
    "</xsl:choose></xsl:template>\n"
    // Les cases de valeurs d'une ligne de service ou de sous-service.
    "<xsl:template name=\"valeurs\"><xsl:param name=\"classe\"/><xsl:param name=\"style\"/>\n"
    "<xsl:if test=\"$P/AvecVolumeHoraire\"><td class=\"{$classe}\" style=\"{$style}\"><xsl:value-of select=\"VolumeHoraire\"/></td></xsl:if>"
    "<xsl:if test=\"$P/AvecCoefficient\"><td class=\"{$classe}\" style=\"{$style}\"><xsl:value-of select=\"Coefficient\"/></td></xsl:if>"
    "<xsl:if test=\"$P/AvecNombreDevoirs\"><td class=\"{$classe}\" style=\"{$style}\"><xsl:value-of select=\"NombreDevoirs\"/></td></xsl:if>"
    "<xsl:if test=\"$P/AvecClassementEleve\"><td class=\"{$classe}\" style=\"{$style}\"><xsl:value-of select=\"ClassementEleve\"/></td></xsl:if>"
    "<xsl:if test=\"$P/AvecEvolution\"><td class=\"{$classe}\"><xsl:call-template name=\"evolution\">"
    "<xsl:with-param name=\"g\" select=\"Evolution/@G\"/></xsl:call-template></td></xsl:if>"
    "<xsl:if test=\"$P/AvecMoyenneAnnuelle\"><td class=\"{$classe}\" style=\"{$style}\"><xsl:value-of select=\"MoyenneAnnuelle\"/></td></xsl:if>"
    "<xsl:variable name=\"svc\" select=\".\"/><xsl:for-each select=\"$P/IntitulePeriode\"><xsl:variable name=\"i\" select=\"position()\"/>"
    "<td class=\"{$classe}\" style=\"{$style}\"><xsl:if test=\"$i &lt;= 2\"><xsl:value-of select=\"$svc/MoyennePeriode[$i]\"/></xsl:if></td>"
    "</xsl:for-each>"
    "<xsl:if test=\"$P/AvecNombrePointsEleve\"><td class=\"{$classe}\" style=\"{$style}\"><xsl:value-of select=\"NombrePointsEleve\"/></td></xsl:if>"
    "<xsl:if test=\"$P/AvecMoyenneEleve\"><td class=\"{$classe} eleve\"><xsl:value-of select=\"MoyenneEleve\"/></td></xsl:if>"
    "<xsl:if test=\"$P/AvecMoyenneClasse\"><td class=\"{$classe}\" style=\"{$style}\"><xsl:value-of select=\"MoyenneClasse\"/></td></xsl:if>"
    "<xsl:if test=\"$P/AvecMoyenneInfSup\"><td class=\"{$classe}\" style=\"{$style}\"><xsl:value-of select=\"MoyenneInf\"/></td>"
    "<td class=\"{$classe}\" style=\"{$style}\"><xsl:value-of select=\"MoyenneSup\"/></td></xsl:if>\n"
    "</xsl:template>\n"
    "<xsl:template name=\"appreciations\"><xsl:param name=\"lignes\"/>"
    "<xsl:for-each select=\"Appreciation\"><td class=\"appreciation\" rowspan=\"{$lignes}\"><xsl:value-of select=\"@L\"/></td>"
    "</xsl:for-each></xsl:template>\n"
    "<xsl:template match=\"Service\" mode=\"ligne\">\n"
    "<xsl:if test=\"number(OrdreDansRegroupement) = 1 and SurMatiere\"><tr class=\"groupe\">"
    "<td style=\"background-color: #D6D6E8; color: #340F57; font-weight: bold; border-top: 1px solid black; "
    "border-bottom: 1px solid black\"><xsl:value-of select=\"SurMatiere/@L\"/></td><td colspan=\"50\"></td></tr></xsl:if>\n"
    "<xsl:variable name=\"parSous\" select=\"boolean(AvecAppreciationParSousService)\"/>"
    "<tr class=\"service\"><td><xsl:if test=\"SurMatiere\"><xsl:attribute name=\"style\">border-left: 10px solid #D6D6E8"
    "</xsl:attribute></xsl:if><xsl:call-template name=\"matiere\"/></td>"
    "<xsl:call-template name=\"valeurs\"><xsl:with-param name=\"classe\">valeur</xsl:with-param></xsl:call-template>"
    "<xsl:call-template name=\"appreciations\"><xsl:with-param name=\"lignes\"><xsl:choose>"
    "<xsl:when test=\"$parSous\">1</xsl:when><xsl:otherwise><xsl:value-of select=\"1 + count(Service)\"/></xsl:otherwise>"
    "</xsl:choose></xsl:with-param></xsl:call-template></tr>\n"
    "<xsl:for-each select=\"Service\"><xsl:sort select=\"Matiere/@L\"/><tr class=\"sousservice\">"
    "<td style=\"color: #AAAAAA\"><xsl:call-template name=\"matiere\"/></td>"
    "<xsl:call-template name=\"valeurs\"><xsl:with-param name=\"classe\">sous</xsl:with-param>"
    "<xsl:with-param name=\"style\">text-align: right; color: #AAAAAA</xsl:with-param></xsl:call-template>"
    "<xsl:if test=\"$parSous\"><xsl:call-template name=\"appreciations\"><xsl:with-param name=\"lignes\">1</xsl:with-param>"
    "</xsl:call-template></xsl:if></tr></xsl:for-each>\n"
    "</xsl:template>\n"
    "<xsl:template match=\"General\"><xsl:variable name=\"s\">background-color: #D6D6E8; color: #340F57; "
    "font-weight: bold; text-align: right; border-top: 1px solid black; border-bottom: 1px solid black</xsl:variable>"
    "<tr class=\"general\"><td style=\"text-align: right; font-weight: bold\" colspan=\"{1 + count($P/AvecVolumeHoraire) "
    "+ count($P/AvecCoefficient) + count($P/AvecNombreDevoirs)}\">Moyenne g\xE9n\xE9rale</td>"
    "<xsl:if test=\"$P/AvecClassementEleve\"><td style=\"{$s}\"><xsl:value-of select=\"ClassementEleve\"/></td></xsl:if>"
    "<xsl:if test=\"$P/AvecEvolution\"><td style=\"{$s}\"><xsl:call-template name=\"evolution\">"
    "<xsl:with-param name=\"g\" select=\"Evolution/@G\"/></xsl:call-template></td></xsl:if>"
    "<xsl:if test=\"$P/AvecMoyenneAnnuelle\"><td style=\"{$s}\"><xsl:value-of select=\"MoyenneAnnuelle\"/></td></xsl:if>"
    "<xsl:variable name=\"g\" select=\".\"/><xsl:for-each select=\"$P/IntitulePeriode\"><td style=\"{$s}\">"
    "<xsl:variable name=\"i\" select=\"position()\"/><xsl:if test=\"$i &lt;= 2\"><xsl:value-of select=\"$g/MoyennePeriode[$i]\"/>"
    "</xsl:if></td></xsl:for-each>"
    "<xsl:if test=\"$P/AvecNombrePointsEleve\"><td style=\"{$s}\"><xsl:value-of select=\"NombrePointsEleve\"/></td></xsl:if>"
    "<xsl:if test=\"$P/AvecMoyenneEleve\"><td style=\"{$s}\"><xsl:value-of select=\"MoyenneEleve\"/></td></xsl:if>"
    "<xsl:if test=\"$P/AvecMoyenneClasse\"><td style=\"{$s}\"><xsl:value-of select=\"MoyenneClasse\"/></td></xsl:if>"
    "<td colspan=\"20\"></td></tr></xsl:template>\n"
    "<xsl:template match=\"/Racine\"><html><head><xsl:call-template name=\"styles\"/></head><body>"
    "<table border=\"0\" cellspacing=\"5\">\n"
    "<tr><td><xsl:apply-templates select=\"Entete\"/></td></tr>\n"
    "<tr><td><table cellspacing=\"0\" class=\"notes\"><xsl:if test=\"not($P/AvecMoyenneGenerale)\">"
    "<xsl:attribute name=\"style\">border-bottom: 1px solid black</xsl:attribute></xsl:if>\n<tr>"
    "<th width=\"200\">Mati\xE8res</th>"
    "<xsl:if test=\"$P/AvecVolumeHoraire\"><th width=\"40\">Vol. H.</th></xsl:if>"
    "<xsl:if test=\"$P/AvecCoefficient\"><th width=\"40\">Coef.</th></xsl:if>"
    "<xsl:if test=\"$P/AvecNombreDevoirs\"><th width=\"40\">Nbr. Notes</th></xsl:if>"
    "<xsl:if test=\"$P/AvecClassementEleve\"><th width=\"40\">Rang</th></xsl:if>"
    "<xsl:if test=\"$P/AvecEvolution\"><th width=\"40\">Evol.</th></xsl:if>"
    "<xsl:if test=\"$P/AvecMoyenneAnnuelle\"><th width=\"40\">Moy. ann\xE9" "e</th></xsl:if>"
    "<xsl:for-each select=\"$P/IntitulePeriode\"><th width=\"40\"><xsl:value-of select=\".\"/></th></xsl:for-each>"
    "<xsl:if test=\"$P/AvecNombrePointsEleve\"><th width=\"40\">Pts</th></xsl:if>"
    "<xsl:if test=\"$P/AvecMoyenneEleve\"><th width=\"40\">Moy. El\xE8ve</th></xsl:if>"
    "<xsl:if test=\"$P/AvecMoyenneClasse\"><th width=\"40\">Moy. Classe</th></xsl:if>"
    "<xsl:if test=\"$P/AvecMoyenneInfSup\"><th width=\"40\">Moy. Inf.</th><th width=\"40\">Moy. Sup.</th></xsl:if>"
    "<xsl:for-each select=\"$P/IntituleAppreciation\"><th width=\"200\"><xsl:value-of select=\"@L\"/></th></xsl:for-each>"
    "</tr>\n"
    "<xsl:apply-templates select=\"ListeServices/Service\" mode=\"ligne\">"
    "<xsl:sort select=\"OrdreRegroupement\" data-type=\"number\"/>"
    "<xsl:sort select=\"OrdreDansRegroupement\" data-type=\"number\"/></xsl:apply-templates>\n"
    "<xsl:apply-templates select=\"General\"/>\n"
    "</table></td></tr>\n"
    "<xsl:if test=\"ListeOrientations\"><tr><td><table class=\"boite\">"
    "<xsl:for-each select=\"ListeOrientations/Orientation\"><tr><td valign=\"top\"><b><xsl:value-of select=\"@L\"/> :</b></td>"
    "<td><xsl:for-each select=\"Intitule\"><xsl:value-of select=\".\"/><br/></xsl:for-each></td></tr></xsl:for-each>"
    "</table></td></tr></xsl:if>\n"
    "<xsl:if test=\"ListeAbsences\"><tr><td><xsl:apply-templates select=\"ListeAbsences\"/></td></tr></xsl:if>\n"
    "<xsl:if test=\"ListeAppreciations\"><tr><td><table class=\"boite\">"
    "<xsl:for-each select=\"ListeAppreciations/Appreciation\"><tr><td><b><xsl:value-of select=\"Intitule\"/> : </b><br/>"
    "<xsl:value-of select=\"@L\"/></td></tr></xsl:for-each></table></td></tr></xsl:if>\n"
    "<xsl:if test=\"ListeAttestations\"><tr><td><table class=\"boite\">"
    "<xsl:for-each select=\"ListeAttestations/Attestation\"><tr><td><b><xsl:value-of select=\"@L\"/> : </b>"
    "<xsl:value-of select=\"Intitule\"/></td></tr></xsl:for-each></table></td></tr></xsl:if>\n"
    "<xsl:if test=\"Signataire\"><tr><td><table class=\"boite\"><tr><td style=\"text-align: right\"><b>"
    "<xsl:value-of select=\"Signataire\"/></b></td></tr></table></td></tr></xsl:if>\n"
    "</table></body></html></xsl:template>\n"
    "</xsl:stylesheet>\n";

const char* const kReleve = TVL_XSL_DEBUT
    "<xsl:variable name=\"avecDates\" select=\"boolean(//Devoir/Date)\"/>\n"
    "<xsl:variable name=\"maxDevoirs\"><xsl:for-each select=\"/Racine/ListeServices/Service[not(Service)]\">"
    "<xsl:sort select=\"count(Devoir)\" data-type=\"number\" order=\"descending\"/>"
    "<xsl:if test=\"position() = 1\"><xsl:value-of select=\"count(Devoir)\"/></xsl:if></xsl:for-each></xsl:variable>\n"
    "<xsl:variable name=\"nbDevoirs\"><xsl:choose><xsl:when test=\"string($maxDevoirs) = ''\">0</xsl:when>"
    "<xsl:otherwise><xsl:value-of select=\"$maxDevoirs\"/></xsl:otherwise></xsl:choose></xsl:variable>\n"
    "<xsl:template name=\"moyennes\">"
    "<xsl:if test=\"MoyenneEleve\"><td class=\"valeur eleve\" valign=\"bottom\"><xsl:value-of select=\"MoyenneEleve\"/></td></xsl:if>"
    "<xsl:for-each select=\"MoyenneClasse|MoyenneInf|MoyenneSup|MoyenneAnnuelle|MoyennePeriode\">"
    "<td align=\"right\" valign=\"bottom\"><xsl:value-of select=\".\"/></td></xsl:for-each>"
    "</xsl:template>\n"
    "<xsl:template match=\"Devoir\"><td width=\"60\" valign=\"bottom\">"
    "<div style=\"font-size: 9px; text-align: center\"><xsl:if test=\"$avecDates\"><xsl:attribute name=\"style\">"
    "font-size: 9px; text-align: center; color: #340F57; background-color: #D6D6E8</xsl:attribute></xsl:if>"
    "<xsl:value-of select=\"Date\"/></div>"
    // les notes s'écrivent "01,00" comme "1,00" : comparées en nombres
    "<xsl:variable name=\"coef\" select=\"Coefficient and number(translate(Coefficient, ',', '.')) != 1\"/>"
    "<xsl:variable name=\"bareme\" select=\"Bareme and number(translate(Bareme, ',', '.')) != 20\"/>"
    "<div style=\"font-size: 8px; color: #AAAAAA; text-align: right\"><xsl:if test=\"$coef\"><xsl:value-of select=\"Coefficient\"/>"
    "</xsl:if><xsl:if test=\"$coef and $bareme\">-</xsl:if><xsl:if test=\"$bareme\">/<xsl:value-of "
    "select=\"substring-before(concat(Bareme, ','), ',')\"/></xsl:if></div>"
    "<div style=\"font-size: 11px; font-weight: bold; text-align: right\"><xsl:value-of select=\"Note\"/></div>"
    "<xsl:if test=\"Commentaire\"><div style=\"font-size: 8px; color: #340F57\"><xsl:value-of select=\"Commentaire\"/></div></xsl:if></td>"
    "</xsl:template>\n"
    "<xsl:template name=\"devoirs\"><xsl:apply-templates select=\"Devoir\"><xsl:sort select=\"@P\" data-type=\"number\"/>"
    "</xsl:apply-templates><xsl:call-template name=\"vides\"><xsl:with-param name=\"n\" select=\"$nbDevoirs - count(Devoir)\"/>"
    "</xsl:call-template></xsl:template>\n"
    "<xsl:template name=\"appreciations\"><xsl:param name=\"lignes\" select=\"1\"/>"
    "<xsl:for-each select=\"Appreciation\"><td class=\"appreciation\" rowspan=\"{$lignes}\"><xsl:value-of select=\"@L\"/></td>"
    "</xsl:for-each></xsl:template>\n"
    "<xsl:template match=\"Service\" mode=\"ligne\"><xsl:choose>\n"
    "<xsl:when test=\"not(Service)\"><tr class=\"service\" style=\"height: 50px\"><td><xsl:call-template name=\"matiere\"/></td><td></td>"
    "<xsl:call-template name=\"moyennes\"/><xsl:call-template name=\"devoirs\"/><xsl:call-template name=\"appreciations\"/></tr></xsl:when>\n"
    "<xsl:otherwise><xsl:variable name=\"parent\" select=\".\"/><xsl:variable name=\"n\" select=\"count(Service)\"/>"
    "<xsl:for-each select=\"Service\"><xsl:sort select=\"Matiere/@L\"/><xsl:sort select=\"Professeur/@L\"/>"
    "<tr class=\"sousservice\" style=\"height: 50px\"><xsl:if test=\"position() = 1\"><td rowspan=\"{$n}\">"
    "<xsl:for-each select=\"$parent\"><xsl:call-template name=\"matiere\"/></xsl:for-each></td></xsl:if>"
    "<td><xsl:call-template name=\"matiere\"/></td><xsl:call-template name=\"moyennes\"/><xsl:call-template name=\"devoirs\"/>"
    "<xsl:choose><xsl:when test=\"$P/AvecAppreciationParSousService\"><xsl:call-template name=\"appreciations\"/></xsl:when>"
    "<xsl:when test=\"position() = 1\"><xsl:for-each select=\"$parent\"><xsl:call-template name=\"appreciations\">"
    "<xsl:with-param name=\"lignes\" select=\"$n\"/></xsl:call-template></xsl:for-each></xsl:when></xsl:choose>"
    "</tr></xsl:for-each></xsl:otherwise>\n"
    "</xsl:choose></xsl:template>\n"
    "<xsl:template match=\"/Racine\"><html><head><xsl:call-template name=\"styles\"/></head><body>"
    "<table border=\"0\" cellspacing=\"5\">\n"
    "<tr><td><xsl:apply-templates select=\"Entete\"/></td></tr>\n"
    "<tr><td><table cellspacing=\"0\" class=\"notes\">\n<tr>"
    "<th width=\"150\">Mati\xE8res</th><th width=\"125\"></th>"
    "<xsl:if test=\"$P/AvecMoyenneEleve\"><th width=\"45\">Moy.</th></xsl:if>"
    "<xsl:if test=\"$P/AvecMoyenneClasse\"><th width=\"45\">Classe</th></xsl:if>"
    "<xsl:if test=\"$P/AvecMoyenneInfSup\"><th width=\"45\">-</th><th width=\"45\">+</th></xsl:if>"
    "<xsl:if test=\"$P/AvecMoyenneAnnuelle\"><th width=\"45\">Moy.</th></xsl:if>"
    "<xsl:for-each select=\"$P/IntitulePeriode\"><th width=\"45\"><xsl:value-of select=\".\"/></th></xsl:for-each>"
    "<xsl:if test=\"$nbDevoirs &gt; 0\"><th colspan=\"{$nbDevoirs}\">Devoirs</th></xsl:if>"
    "<xsl:if test=\"//Appreciation\"><th width=\"200\">Appr\xE9" "ciation</th></xsl:if></tr>\n"
    "<xsl:apply-templates select=\"ListeServices/Service\" mode=\"ligne\">"
    "<xsl:sort select=\"OrdreRegroupement\" data-type=\"number\"/>"
    "<xsl:sort select=\"OrdreDansRegroupement\" data-type=\"number\"/></xsl:apply-templates>\n"
    "</table></td></tr>\n"
    "<xsl:if test=\"ListeAbsences\"><tr><td><xsl:apply-templates select=\"ListeAbsences\"/></td></tr></xsl:if>\n"
    "<xsl:if test=\"ListeAppreciations\"><tr><td><table class=\"boite\">"
    "<xsl:for-each select=\"ListeAppreciations/AppreciationGenerale\"><tr><td><b><xsl:value-of select=\"Intitule\"/> : </b><br/>"
    "<xsl:value-of select=\"@L\"/></td></tr></xsl:for-each></table></td></tr></xsl:if>\n"
    "</table></body></html></xsl:template>\n"
    "</xsl:stylesheet>\n";

#undef TVL_XSL_DEBUT

} // namespace

std::string RessourceCourriel(const std::string& nom) {
    if (nom == "MAIL_BULLETIN") return kBulletin;
    if (nom == "MAIL_RELEVE") return kReleve;
    return {};
}

} // namespace tvl
