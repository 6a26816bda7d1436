// SPDX-License-Identifier: GPL-3.0-or-later
#include "Toolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>

#include "platform/Twips.h"

namespace zorbin {

void fillToolbar(QToolBar* toolbar, QWidget* window, int places, std::span<const ToolbarButton> buttons, QSize iconSize,
                 const ToolbarPicture& pictureOf) {
  toolbar->setObjectName(QStringLiteral("Toolbar1"));
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setIconSize(iconSize);
  toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolbar->setFixedHeight(Twips::forWidget(window).px(360));

  auto button = buttons.begin();
  for (int index = 1; index <= places; ++index) {
    const QString name = toolbarButtonName(index);
    if (button == buttons.end() || button->index != index) {
      toolbar->addSeparator()->setObjectName(name);
      continue;
    }
    const QString tip = QCoreApplication::translate("Toolbar", button->tip);
    QAction* action = toolbar->addAction(pictureOf(button->picture), tip.trimmed());
    action->setObjectName(name);
    action->setToolTip(tip);
    QWidget* widget = toolbar->widgetForAction(action);
    widget->setObjectName(name);
    widget->setAccessibleName(tip.trimmed());

    auto* command = window->findChild<QAction*>(QString::fromUtf8(button->command));
    Q_ASSERT_X(command, "fillToolbar", button->command);
    if (command) {
      action->setEnabled(command->isEnabled());
      QObject::connect(action, &QAction::triggered, command, &QAction::trigger);
      QObject::connect(command, &QAction::enabledChanged, action, &QAction::setEnabled);
    }
    ++button;
  }
  nameToolbarParts(toolbar);
}

QString toolbarButtonName(int index) { return QStringLiteral("Toolbar1.Button(%1)").arg(index); }

void labelToolbar(QToolBar* toolbar, QWidget* window, std::span<const ToolbarLabel> labels, bool underIcons) {
  if (underIcons) {
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setMinimumHeight(0);
    toolbar->setMaximumHeight(QWIDGETSIZE_MAX);
  } else {
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar->setFixedHeight(Twips::forWidget(window).px(360));
  }
  for (const ToolbarLabel& label : labels) {
    auto* action = toolbar->findChild<QAction*>(label.button);
    if (!action) continue;
    action->setText(label.text);
    action->setToolTip(label.tip);
    action->setVisible(label.shown);
    if (QWidget* widget = toolbar->widgetForAction(action)) widget->setAccessibleName(label.text);
  }
}

void nameToolbarParts(QToolBar* toolbar) {
  // The toolkit's own name for the button that shows the actions that do not fit.
  if (auto* more = toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
    more->setAccessibleName(QCoreApplication::translate("Toolbar", "ツールバーの続き"));
  for (QAction* action : toolbar->actions()) {
    if (!action->isSeparator()) continue;
    if (QWidget* separator = toolbar->widgetForAction(action))
      separator->setAccessibleName(QCoreApplication::translate("Toolbar", "区切り"));
  }
}

}  // namespace zorbin
