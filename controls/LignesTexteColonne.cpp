/*
 * Wraps text greedily: words join the current line while the font's measured width allows, and
 * each paragraph break ends the line.
 */
#include "controls/LignesTexteColonne.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include "platform/vcl/Builder.h"

namespace tvl {

std::vector<std::string> CouperTexteEnLignesColonne(const QFontMetrics& m, int largeur, const std::string& texte) {
    std::vector<std::string> lignes;
    for (const QString& paragraphe : vcl::AnsiToQString(texte).split(QRegularExpression("\r\n|\n|\r"))) {
        QString ligne;
        for (const QString& mot : paragraphe.split(' ')) {
            const QString essai = ligne.isEmpty() ? mot : ligne + ' ' + mot;
            // A word wider than the column still gets a line of its own: with the line empty, the
            // test fails and the word is taken whole, without an empty line before it.
            if (!ligne.isEmpty() && m.horizontalAdvance(essai) > largeur) {
                lignes.push_back(vcl::QStringToAnsi(ligne));
                ligne = mot;
            } else {
                ligne = essai;
            }
        }
        lignes.push_back(vcl::QStringToAnsi(ligne));
    }
    while (!lignes.empty() && lignes.back().empty()) lignes.pop_back();
    return lignes;
}

} // namespace tvl
